#pragma once
// A small cinematic level built in a test: a controller with shots below it, each an
// inactive object with a director playing the game's own shot timeline, a scenery
// root (`layer`) with humans below it, and the shot's enemy group of those humans.

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <vector>

class CinematicBehaviour;
class CinematicController;
class HumanBehaviour;

class CinematicShotsTest : public EngineTest {
protected:
    std::string Content() override;
    // The game up to its main UI, so that the message queue runs.
    void SetUp() override;
    // Builds the controller with one shot of `enemies[i]` humans per entry.
    CinematicController& Build(const std::vector<int>& enemies);
    [[nodiscard]] CinematicBehaviour& Shot(int index) const;
    [[nodiscard]] HumanBehaviour& Enemy(int shot, int index) const;
    // Every enemy of the shot dies.
    void KillShot(int index) const;

    std::vector<GameObject*> layers;   // each shot's scenery root
};
