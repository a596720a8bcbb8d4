#pragma once
// The loss-time circle of the HUD and its switch. The circle is kept hidden; the
// stage turns the controller on for normal levels and off for boss levels.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/components/SceneInstance.h"

class StickBehaviour;

class LossTimeController : public Published<LossTimeController, FrameworkBehaviour> {
public:
    Ref<StickBehaviour> m_circle;   // the loss-time circle widget

    [[nodiscard]] static LossTimeController* Get() { return This.Get(); }
    // Switch the controller on or off; nothing without one.
    static void Active();
    static void Inactive();
    // Level start: hides the circle; the controller runs without a stage or in a minigame.
    void StageStart();
    // Changes the enabled flag only when it differs.
    void Enable(bool enable = true);
    // The scope went up: hides the circle.
    void Scope();

protected:
    void OnBegin() override;

private:
    void HideCircle();
};
