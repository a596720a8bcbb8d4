#pragma once
// The studio library's device service: screen classes, country and the vibration switch.

#include "platform/scene/Behaviour.h"

class DeviceManager : public Behaviour {
public:
    // Whether the device may vibrate.
    static inline bool UseVibrate = true;
};
