#pragma once
// The combat variant's alert after each of the player's shots: soldiers near the
// point the shot struck always start their pattern, farther ones by chance. The
// first controller of a scene is the one published.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

class CombatController : public TransformBehaviour, public SceneInstance<CombatController> {
public:
    static constexpr float certainRange = 5.0f;   // metres: alerted without a draw
    static constexpr float maxChance = 35.0f;     // percent

    void OnCreated() override;
    // The player's shot struck `point`: every soldier that may fight is alerted, each
    // once, on the next frame.
    void OnHit(Vector3 point);
    // wParam: the alerted human.
    void funcCombat(Var wParam, Var lParam);
    // The chance in percent that a soldier `distance` metres from the impact is
    // alerted, 100 within the certain range.
    [[nodiscard]] static int AlertChance(float distance);

protected:
    void OnDestroyed() override;
};
