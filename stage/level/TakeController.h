#pragma once
// The sequence of shooting positions of a multi-position level; levels without
// positions have none. The positions themselves come with the multi-position levels.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class TakeBehaviour;

class TakeController : public Published<TakeController, TransformBehaviour> {
public:
    int nIndex = 0;                       // the current position's number in its list
    Ref<TakeBehaviour> m_takebehaviour;   // the current position

    // Whether every shooting position of the level has been completed; true for none.
    [[nodiscard]] static bool IsComplete() { return true; }
    // A current position exists and the move to it runs, or it is complete.
    [[nodiscard]] static bool IsTakeAction() { return false; }
    [[nodiscard]] static bool IsTakeComplete() { return false; }
    [[nodiscard]] static bool IsLastTake() { return true; }
    [[nodiscard]] TakeBehaviour* Current() const { return m_takebehaviour.Get(); }
    // Ends the current position and starts the next.
    static void Next(bool allowNavmeshMove = true) { (void)allowNavmeshMove; }
    // The current position was shot at.
    static void OnHit() {}
    // Removes every human's navigation agent and attack pattern.
    static void AllStop() {}
    // The queued move to the next position (message callback).
    void funcNext(Var wParam, Var lParam) { (void)wParam, (void)lParam; }
};
