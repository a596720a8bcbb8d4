/*
 * Spawns copies of effect templates, given either directly or by resource path. The path overloads
 * load the template and hand it to the sample overloads, which do the copying, so a null result
 * from any step comes back to the caller as null. The firecracker builds on the parented form and
 * then fits the copy to a camera; the hand calls go to the UI and to the current hand object.
 */
#include "framework/messages/EffectBase.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "stage/hud/HandBehaviour.h"

namespace {
const GameObject* Template(const std::string& source) {
    return source.empty() ? nullptr : Resources::Load<GameObject>(source);
}
}  // namespace

Transform* EffectBase::ON(Transform* parent, const std::string& source) {
    if (source.empty()) return nullptr;
    return ON(parent, Template(source));
}

Transform* EffectBase::ON(Transform* parent, const GameObject* sample) {
    if (!sample) return nullptr;
    return LibraryBase::Create(parent, sample);
}

Transform* EffectBase::ON(Vector3 position, const GameObject* sample) {
    if (!sample) return nullptr;
    Transform* made = LibraryBase::Create(sample);
    // Placed only after creation, so the template's own position is overwritten.
    if (made) made->SetPosition(position);
    return made;
}

Transform* EffectBase::ON(Vector3 position, const std::string& source) {
    if (source.empty()) return nullptr;
    return ON(position, Template(source));
}

Transform* EffectBase::ON(Vector3 position, Vector3 angle, const std::string& source) {
    Transform* made = ON(position, source);
    if (made) made->SetEulerAngles(angle);
    return made;
}

void Effect::funcFirecracker(Var wParam, Var lParam) {
    Transform* parent = nullptr;
    if (wParam.Is<Ref<Camera>>()) {
        const Ref<Camera> camera = wParam.As<Ref<Camera>>();
        // A boxed but empty camera ends the call; the main rig is used only when wParam holds no
        // camera reference at all.
        if (!camera) return;
        parent = &camera->transform();
    } else if (CameraBehaviour* rig = FrameworkBase::Camera(); rig && rig->Get()) {
        parent = &rig->Get()->transform();
    }
    if (!parent) return;
    Transform* effect = ON(parent, "Victory_Effect Variant");
    if (!effect) return;
    // The copy arrives with the template's own local values, so they are cleared to sit exactly on
    // the camera, unturned and at scale 1.
    effect->localPosition = Vector3(0.0f);
    effect->SetLocalEulerAngles(Vector3(0.0f));
    effect->localScale = Vector3(1.0f);
    if (lParam.Is<int>()) LibraryBase::SetLayer(effect, lParam.As<int>());
}

Transform* Hand::Create(Vector3 position) { return MainUI::Create(position, "Hand"); }

void Hand::Release() {
    if (HandBehaviour::This) HandBehaviour::This->Release();
}
