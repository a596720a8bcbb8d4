#pragma once
// A dancing balloon's colour flash: each run of the tween turns the second material
// of its first renderer to the hit colour and back to its own colour.

#include "framework/tweens/MotionBehaviour.h"

class Material;

class DanceBalloon : public MotionBehaviour {
public:
    Ref<Material> m_material;        // the renderer's own second material, taken at its first frame
    Color defaultColor;              // that material's colour then
    Color hitColor{0.5f, 0.5f, 0.5f, 1.0f};

    // There and back within one run: clamp(sin(value^pow x pi), 0, 1), 0 at both ends
    // and 1 at the middle of the run.
    [[nodiscard]] static float Pulse(float value, float pow);
    void Refresh(float value) override;

protected:
    void OnBegin() override;
};
