/*
 * Keeps the camera rig on a target and lends it out for short looks elsewhere. LateTick writes the
 * target's position directly, so Focus has to disable the component while its two tweens run and
 * queues funcEnable to restore it.
 */
#include "modes/camp/CampCamera.h"

#include "framework/messages/MessageQueue.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { CampCamera::This_CampCamera.Reset(); });
}  // namespace

void CampCamera::OnCreated() {
    This_CampCamera = this;
    CameraBehaviour::OnCreated();
}

void CampCamera::OnDestroyed() {
    // The comparison keeps a camera that goes away late from clearing the reference to a newer
    // one.
    if (This_CampCamera.Raw() == this) This_CampCamera.Reset();
    CameraBehaviour::OnDestroyed();
}

void CampCamera::LateTick() {
    CameraBehaviour::LateTick();
    const ::Transform* target = m_target.Get();
    if (!target) return;
    const Vector3 position = target->position();
    ::Transform* rig = Transform();
    if (rig && rig->position() != position) rig->SetPosition(position);
}

void CampCamera::Focus(Vector3 position) {
    TranslateBehaviour& move = Translate();
    // Read before the tween starts, because this is the point the rig returns to.
    const Vector3 back = Transform() ? Transform()->position() : Vector3(0.0f);
    move.ON(position, fFocusTime);
    // The look takes 0 to 0.35 s, the return runs from 1.0 to 1.35 s, and following resumes at 1.5
    // s, after the rig is back.
    MessageQueue::ON(Callback(&move, &TranslateBehaviour::funcON), Var::Box(back), Var::Box(fFocusTime), 1.0f);
    MessageQueue::ON(Callback(this, &CampCamera::funcEnable), Var::Box(true), {}, 1.5f);
    Enable(false);
}

void CampCamera::funcFocus(Var wParam, Var) {
    if (wParam.Is<Vector3>()) Focus(wParam.As<Vector3>());
}

void CampCamera::funcEnable(Var wParam, Var) {
    if (wParam.Is<bool>()) Enable(wParam.As<bool>());
}

REGISTER_COMPONENT(CampCamera, CameraBehaviour, FIELD(CampCamera, m_target));
