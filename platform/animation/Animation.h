#pragma once
// Animation: the legacy clip player of an object. Only its enabled flag is kept
// (a disabled animation does not play); clips and their playback are not there yet.

#include "platform/scene/Behaviour.h"

class Animation : public Behaviour {};
