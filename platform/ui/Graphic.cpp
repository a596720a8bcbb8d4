/*
 * Resolves what a UI element draws with: its canvas, its material and its final colour. The
 * lookups run afresh on each call, so nothing here goes stale when the hierarchy changes. The
 * shared default material is the only state kept.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace {
Ref<Material> defaultMaterial;
const bool reset = RunReset::Register([] { defaultMaterial.Reset(); });
}  // namespace

Canvas* Graphic::canvas() const {
    for (const Transform* at = &transform(); at; at = at->parent())
        if (Canvas* found = at->gameObject().GetComponent<Canvas>(); found && found->enabled()) return found;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(&transform()); }

Material& Graphic::materialForRendering() const {
    if (Material* own = material.Get()) return *own;
    return defaultGraphicMaterial();
}

Material& Graphic::defaultGraphicMaterial() {
    // With no engine, a function-local static serves; RunReset's callback releases only the
    // engine-run material, which the next call creates again.
    if (!Engine::Exists()) {
        static Material standalone = [] {
            Material made("UI/Default");
            made.name = "Default UI Material";
            return made;
        }();
        return standalone;
    }
    if (!defaultMaterial) {
        defaultMaterial = Material::Create("UI/Default", "Default UI Material");
    }
    return *defaultMaterial;
}

Color Graphic::DrawColor() const {
    // Alphas multiply: colour 0.8, tint 0.5 and group 0.5 give 0.2.
    const float alpha = CanvasGroup::StateAt(gameObject()).alpha;
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * alpha};
}

REGISTER_COMPONENT(Graphic, Behaviour, FIELD(Graphic, color), FIELD(Graphic, material), FIELD(Graphic, raycastTarget));
