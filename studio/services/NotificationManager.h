#pragma once
// The studio's notification service; it has nothing to do in this app.

#include "platform/scene/Behaviour.h"

class NotificationManager : public Behaviour {};
