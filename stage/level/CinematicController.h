#pragma once
// The sequence of cinematic shots of a level. Every shot below the controller
// (inactive ones included, in hierarchy order) is collected and hidden at creation;
// the first one is activated for a single frame, so that it runs its activation once
// before play starts. A release of the primary pointer that is not on a UI control plays
// the next shot when none is playing yet or the current one is complete; so does the check
// posted 5 s after each human's destruction. Past the last shot, Next only hides the
// Tap-to-Play prompt and counts on.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class CinematicBehaviour;

class CinematicController : public Published<CinematicController, TransformBehaviour> {
public:
    std::vector<Ref<CinematicBehaviour>> Cinematics;   // every shot below, in hierarchy order
    int nCenematicIndex = 0;                           // the next shot to play
    Ref<CinematicBehaviour> m_current_cinematic;       // the shot playing or last played

    void OnCreated() override;

    // Plays the next shot.
    void Next();
    // Next, when the current shot exists and is complete.
    void Check();
    // Message callback: Check.
    void funcCheck(Var wParam, Var lParam);
    // Deactivates the current shot's object (the player died).
    void Stop();
    // The current shot exists and is complete.
    [[nodiscard]] bool IsCurrentTakeComplete() const;
    // The shot at an index; none outside the list.
    [[nodiscard]] CinematicBehaviour* Get(int index) const;
    using SceneInstance<CinematicController>::Get;
    [[nodiscard]] int Index() const { return nCenematicIndex; }
    [[nodiscard]] CinematicBehaviour* Current() const { return m_current_cinematic.Get(); }

protected:
    // The release that plays the next shot, and the developer's F3.
    void Tick() override;
};
