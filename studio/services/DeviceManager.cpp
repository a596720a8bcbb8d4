#include "studio/services/DeviceManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { DeviceManager::UseVibrate = true; });
}

REGISTER_COMPONENT(DeviceManager, Behaviour);
