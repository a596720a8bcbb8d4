#pragma once
// The starter template's world: win and lose hooks for the game built on it, and
// the chase camera that frames it.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <functional>

class ChasingCameraUnit;

class World : public Behaviour {
public:
    std::function<void()> winGameAction;    // set by the game's own play logic
    std::function<void()> loseGameAction;
    Ref<ChasingCameraUnit> cameraUnit;      // set in the scene

    // Clears the camera's target and frames the preset "Start".
    void Init();
    void Play() {}
    void WinGame();
    void LoseGame();
};
