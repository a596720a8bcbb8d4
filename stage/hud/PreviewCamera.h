#pragma once
// Marks a target's preview copy: the object the preview camera looks at. It has no
// behaviour of its own.

#include "platform/scene/Behaviour.h"

class PreviewCamera : public Behaviour {};
