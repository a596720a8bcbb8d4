#pragma once
// The weapon catalogue service of the application object.

#include "platform/scene/Behaviour.h"

#include <memory>

struct tagAsset;

class CAssets : public Behaviour {
public:
    // The rifle the player has chosen; null while the catalogue is empty.
    [[nodiscard]] std::shared_ptr<tagAsset> GetCurrentRifle() { return nullptr; }
};
