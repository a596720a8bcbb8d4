#pragma once
// The starter template's scene controller: a title, play, win or fail, title loop
// over the four screens, with the level counter stored across runs.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class GameObject;
class World;
namespace Legacy {
class MainUI;
}

class MainScene : public Behaviour {
public:
    Ref<Legacy::MainUI> ui;          // set in the scene
    Ref<::World> world;
    Ref<GameObject> victoryEffect;   // may be empty
    int levelNum = 0;

    // Reads the level counter, resets the world and the screens and shows the title.
    void Init();
    void StartGame();
    void WinGame();
    void LoseGame();
    void BackToTitle();
    // Hooks for a game built on the template.
    void SendLevelStartEvent() {}
    void SendLevelEndEvent(bool /*win*/) {}

protected:
    void OnBegin() override;

private:
    // Waits one frame, so every screen has found its button, then wires and starts.
    ::Routine FirstInitializeRoutine();
};
