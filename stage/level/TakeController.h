#pragma once
// The sequence of shooting positions of a multi-position level; levels without
// positions have none. The level starts at the first position without a run (its
// arrival is performed at once, so the first position lists no targets); once the
// current position's targets are dead, the player's next release (not on a button,
// not on an open view) moves on: the previous position's bodies are removed, the
// avatar runs to the next spot and the camera follows. `nIndex` counts the positions
// started so far: while position k (from 1) is current it is k.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class TakeBehaviour;

class TakeController : public Published<TakeController, TransformBehaviour> {
public:
    std::vector<Ref<TakeBehaviour>> Takes;   // every position below, in hierarchy order
    Ref<TakeBehaviour> m_takebehaviour;      // the current position
    int nIndex = 0;                          // positions started so far

    // Collects and hides the positions below (inactive ones included).
    void OnCreated() override;

    // Every position is complete; true for none or without a controller.
    [[nodiscard]] static bool IsComplete();
    // A current position exists and the run to it is in progress.
    [[nodiscard]] static bool IsTakeAction();
    // A current position exists and is complete.
    [[nodiscard]] static bool IsTakeComplete();
    [[nodiscard]] bool IsFirst(const TakeBehaviour* take) const;
    // Before the second position.
    [[nodiscard]] static bool IsFirstTake();
    // The last position (or none after it) is current; true without a controller.
    [[nodiscard]] static bool IsLastTake();
    // The targets of every position, taken or not.
    [[nodiscard]] static int GetTargetTotals();
    // The targets of the positions still ahead, plus the live humans.
    [[nodiscard]] static int GetLifes();
    [[nodiscard]] TakeBehaviour* Current() const;
    [[nodiscard]] int Index() const { return nIndex; }
    // The position at an index; none outside the list.
    [[nodiscard]] TakeBehaviour* Get(int index) const;
    using SceneInstance<TakeController>::Get;

    // Ends the current position and starts the next one, with the avatar's run when
    // asked; the new current position (none past the last).
    static TakeBehaviour* Next(bool allowNavmeshMove = true);
    // The avatar arrived at a position: from the second on the snipe screen comes
    // back a second later.
    void OnTake();
    // The current position was shot at: its targets may be shot while they hide.
    static void OnHit();
    // Removes every human's navigation agent and attack pattern.
    static void AllStop();
    // The queued move to the next position (message callback).
    void funcNext(Var wParam, Var lParam);

    // Whether a release in this frame moves on (the conditions other than the release
    // itself and the UI selection, which LateTick reads from the input).
    [[nodiscard]] bool AllowNext() const;

protected:
    // Hides every human and performs the first position's arrival.
    void OnBegin() override;
    // The release that moves on.
    void LateTick() override;

private:
    TakeBehaviour* StepNext(bool allowNavmeshMove);
};
