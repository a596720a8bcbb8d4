#pragma once
// The game's own content up to its main UI (so the HUD and the popups exist), with a
// minigame scene of the game loaded beside it, played by direct hits or by touches.

#include "platform/physics/Physics.h"
#include "platform/testing/TestEngine.h"

#include <string>

class Collider;
class StageBehaviour;

class MinigameSceneTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override;
    // Loads the scene and runs its first frames; false when it did not load.
    bool Load(const std::string& sceneName, int frames = 2);
    // A ray-cast hit on the collider at its middle, as a shot straight along +z meets it.
    [[nodiscard]] static RaycastHit HitOn(Collider& collider);

    StageBehaviour* stage = nullptr;
};
