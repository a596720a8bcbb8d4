/*
 * Captures one material and its resting colour at the start, then blends that colour towards
 * hitColor as the tween supplies its progress. Pulse is static because the knock-back uses the
 * same curve, which keeps the two motions alike in shape.
 */
#include "modes/minigames/danceballoon/DanceBalloon.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

#include <cmath>

// The peak falls where value^pow is 0.5: at 0.5 for a power of 1, but at about 0.71 for a power of
// 2. The outer clamp removes the tiny negative that rounding can leave at the end of the run.
float DanceBalloon::Pulse(float value, float pow) {
    return Mathf::Clamp01(std::sin(std::pow(Mathf::Clamp01(value), pow) * Mathf::PI));
}

void DanceBalloon::OnBegin() {
    Renderer* renderer = gameObject().GetComponentInChildren<Renderer>();
    if (!renderer) return;
    const std::vector<Material*> own = renderer->materials();
    // Returning here leaves m_material empty, which makes Refresh do nothing.
    if (own.size() < 2 || !own[1]) {
        Log::Warning("DanceBalloon: [%s] its renderer has no second material; the balloon does not flash",
                     gameObject().name.c_str());
        return;
    }
    m_material = own[1];
    // Taken before this component has tinted the material, since Refresh blends from this colour
    // and returns to it.
    defaultColor = own[1]->color;
}

void DanceBalloon::Refresh(float value) {
    Material* material = m_material.Get();
    if (!material) return;
    const float c = Pulse(value, fPow);
    const auto mix = [c](float from, float to) { return from + (to - from) * c; };
    material->color = {mix(defaultColor.r, hitColor.r), mix(defaultColor.g, hitColor.g), mix(defaultColor.b, hitColor.b),
                       mix(defaultColor.a, hitColor.a)};
}

REGISTER_COMPONENT(DanceBalloon, MotionBehaviour, FIELD(DanceBalloon, hitColor));
