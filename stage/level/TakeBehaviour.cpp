/*
 * Runs the move to one shooting position and the start of play there. ON sends the avatar running,
 * moves the camera along and holds the targets' patterns; Tick watches for arrival; End poses the
 * avatar, brings the camera to the position's own marker, tells the take controller and sets the
 * patterns going. The object's active state doubles as the mark of a move in progress: ON sets it,
 * End clears it, and IsAction reads it. The avatar, camera rig and take controller are shared with
 * the other positions and looked up on each call.
 */
#include "stage/level/TakeBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/level/TakeMarkers.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/player/PlayerNavmeshBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/PatternBehaviour.h"

#include <cmath>

namespace {

using HUD = InterfaceEventListener;

// Without a take controller the index is 0, so callers take the same branches as at index 0.
int CurrentTakeIndex() {
    const TakeController* takes = TakeController::Get();
    return takes ? takes->nIndex : 0;
}

// The wild counter shows the current position's number of targets.
void WildTotalsFromCurrentTake() {
    WildTargetBehaviour* widget = HUD::WildTarget();
    const TakeController* takes = TakeController::Get();
    const TakeBehaviour* current = takes ? takes->Current() : nullptr;
    // The old total stays when either the widget or a current position is missing.
    if (widget && current) widget->nTotals = static_cast<int>(current->Targets.size());
}

}  // namespace

void TakeBehaviour::OnCreated() {
    // A set m_transform marks the set-up as done. ON and GetTakeCamera may call this early, and a
    // second pass would switch the object off again in the middle of a move.
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    GameObject& own = gameObject();
    m_take_position = own.GetComponentInChildren<TakePositionBehaviour>(true);
    m_movecamera_behaviour = own.GetComponentInChildren<MoveCameraBehaviour>(true);
    m_takecamera_behaviour = own.GetComponentInChildren<TakeCameraBehaviour>(true);
    LibraryBase::Inactive(&own);
    if (TakePositionBehaviour* stand = m_take_position.Get()) LibraryBase::Inactive(&stand->gameObject());
}

Vector3 TakeBehaviour::GetPosition() {
    // Falls back from the stand to the object's own place, and then to the origin.
    if (TakePositionBehaviour* stand = m_take_position.Get()) return stand->transform().position();
    ::Transform* own = Transform();
    return own ? own->position() : Vector3(0.0f);
}

void TakeBehaviour::ON() {
    PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    GameCamera* rig = GameCamera::GetThis();
    // Leaves before anything has changed, so no move begins without an avatar or a rig.
    if (!avatar || !rig) return;
    if (!m_transform) OnCreated();

    if (PlayerNavmeshBehaviour* agent = avatar->Agent()) {
        // The agent is put where the avatar stands before it gets its destination, so that the run
        // starts from there.
        agent->transform().SetPosition(avatar->GetPosition());
        agent->ON(GetPosition());
        agent->SetCallback(Callback(this, &TakeBehaviour::funcMoveEnd));
    }
    avatar->Run();

    if (MoveCameraBehaviour* marker = m_movecamera_behaviour.Get()) {
        const ::Transform& pose = marker->transform();
        if (TranslateBehaviour* translate = GameCamera::GetPivotTranslate()) translate->ON(pose.localPosition, -1.0f, 0.0f);
        if (RotationBehaviour* rotation = GameCamera::GetPivotRotation()) rotation->ON(pose.localRotation, -1.0f);
    }

    for (const Ref<TargetBehaviour>& entry : Targets) {
        auto* human = dynamic_cast<HumanBehaviour*>(entry.Get());
        if (!human) continue;
        // Patterns are held during the run and switched on again by funcMoveEnd; the human itself
        // is shown at once, with or without a pattern.
        if (PatternBehaviour* pattern = human->Pattern()) pattern->SetEnabled(false);
        LibraryBase::Active(&human->gameObject());
    }

    if (RotationBehaviour* snipe = rig->m_snipe_rotation.Get()) snipe->ON(Rotation::Identity(), -1.0f);
    HUD::SnipeScreen(false);
    // At index 1 the target display and the wild total are set as the run begins, not only on
    // arrival.
    if (CurrentTakeIndex() == 1) {
        HUD::TargetInfo();
        WildTotalsFromCurrentTake();
    }
    // From here End does its work; while the object is inactive it returns at once.
    LibraryBase::Active(&gameObject());
}

void TakeBehaviour::Tick() {
    const PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    if (!avatar) return;
    const Vector3 at = const_cast<PlayerCharacterBehaviour*>(avatar)->GetPosition();
    const Vector3 spot = GetPosition();
    // Height is ignored: from (3, 0, 4) to a spot at (0, 2, 0) the distance is 5. An avatar that
    // has stopped ends the move as well, however far away it is.
    const float flat = std::hypot(at.x - spot.x, at.z - spot.z);
    if (avatar->IsStop() || flat <= kArrivalDistance) End();
}

void TakeBehaviour::End() {
    // A second call for the same move does nothing, since the first one switched the object off.
    if (!gameObject().activeInHierarchy()) return;
    TakeController* takes = TakeController::Get();
    PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    if (avatar) {
        if (PlayerNavmeshBehaviour* agent = avatar->Agent()) agent->OFF();
        if (TakePositionBehaviour* stand = m_take_position.Get())
            avatar->transform().SetRotation(stand->transform().rotation());
        avatar->Stop(true);
        avatar->Hiding(true, true, true);
        avatar->LeftRight(nSide == SIDE::RIGHT ? 1.0f : 0.0f);
    }

    TakeCameraBehaviour* marker = m_takecamera_behaviour.Get();
    // The first position sets the camera pose directly, with no transition; later ones glide to it
    // and finish in funcCameraTransitEnd.
    if (marker && takes && takes->IsFirst(this)) {
        const ::Transform& pose = marker->transform();
        if (TranslateBehaviour* translate = GameCamera::GetPivotTranslate()) {
            translate->transform().localPosition = static_cast<Vector3>(pose.localPosition);
            translate->transform().localRotation = static_cast<Quaternion>(pose.localRotation);
        }
        if (RotationBehaviour* rotation = GameCamera::GetPivotRotation())
            rotation->transform().localRotation = static_cast<Quaternion>(pose.localRotation);
    } else if (marker) {
        const ::Transform& pose = marker->transform();
        if (TranslateBehaviour* translate = GameCamera::GetPivotTranslate()) {
            translate->ON(pose.localPosition, -1.0f, 0.0f);
            translate->SetEndCallback(Callback(this, &TakeBehaviour::funcCameraTransitEnd));
        }
        if (RotationBehaviour* rotation = GameCamera::GetPivotRotation()) rotation->ON(pose.localRotation, -1.0f);
    }

    fActiveSince = Time::time;
    // Read before OnTake, so the checks and the log line below keep this value whatever the
    // controller does to its index.
    const int index = CurrentTakeIndex();
    if (index > 1) HUD::SnipeScreen(true);
    // Switched off before the controller is told, so IsAction is already false when OnTake runs.
    LibraryBase::Inactive(&gameObject());
    if (takes) takes->OnTake();
    if (CGame::IsWild() && takes) WildTotalsFromCurrentTake();
    if (index > 0) HUD::TargetInfo();
    if (IsBoss()) MainUI::Create("BossIntro");
    // Called directly as well, so the patterns start even when the avatar stopped or arrived
    // without the agent's callback having run.
    funcMoveEnd({}, {});
    Trace::Line("take %d", index);
}

// A position without targets counts as complete, and so does an entry whose target is gone.
bool TakeBehaviour::IsComplete() const {
    for (const Ref<TargetBehaviour>& entry : Targets)
        if (TargetBehaviour* target = entry.Get(); target && target->IsLife()) return false;
    return true;
}

TakeCameraBehaviour* TakeBehaviour::GetTakeCamera() {
    if (!m_transform) OnCreated();
    return m_takecamera_behaviour.Get();
}

// Targets that are not humans are passed over, so they can't make this a boss position.
bool TakeBehaviour::IsBoss() const {
    for (const Ref<TargetBehaviour>& entry : Targets)
        if (const auto* human = dynamic_cast<const HumanBehaviour*>(entry.Get()); human && human->IsBoss(true)) return true;
    return false;
}

// Reached from the agent's callback and from End; neither argument is used.
void TakeBehaviour::funcMoveEnd(Var, Var) {
    for (const Ref<TargetBehaviour>& entry : Targets) {
        auto* human = dynamic_cast<HumanBehaviour*>(entry.Get());
        PatternBehaviour* pattern = human ? human->Pattern() : nullptr;
        if (!pattern) continue;
        pattern->SetEnabled(true);
        pattern->OnActive();
    }
}

void TakeBehaviour::funcCameraTransitEnd(Var wParam, Var lParam) {
    const TranslateBehaviour* translate = GameCamera::GetPivotTranslate();
    const RotationBehaviour* rotation = GameCamera::GetPivotRotation();
    // The callback belongs to the translation alone, so the rotation may still be turning. The
    // function queues itself again until both are at rest.
    if ((translate && translate->IsAction()) || (rotation && rotation->IsAction())) {
        MessageQueue::Skip(Callback(this, &TakeBehaviour::funcCameraTransitEnd), wParam, lParam, 0.0f, 1);
        return;
    }
    GameCamera* rig = GameCamera::GetThis();
    CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
    ::Transform* raw = rig ? rig->GetRawCameraTransform() : nullptr;
    PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    NeckBehaviour* neck = avatar ? avatar->Neck() : nullptr;
    if (!snipe || !raw || !neck) return;
    ::Transform& sniper = snipe->transform();
    // The sniper camera's world pose is saved before the raw camera transform moves to the neck
    // and written back afterwards, so the view stays put even if that move carries the camera
    // along. Keep this order.
    const Vector3 position = sniper.position();
    const Quaternion turn = sniper.rotation();
    raw->SetPosition(neck->transform().position());
    sniper.SetPosition(position);
    sniper.SetRotation(turn);
}

// Only humans still alive are changed; dead ones and other kinds of target keep their state.
void TakeBehaviour::OnHit() {
    for (const Ref<TargetBehaviour>& entry : Targets)
        if (auto* human = dynamic_cast<HumanBehaviour*>(entry.Get()); human && human->IsLife()) human->allowVeilShoot = true;
}

bool TakeBehaviour::IsAction() const { return enabled() && gameObject().activeInHierarchy(); }

void TakeBehaviour::Enable(bool enable) {
    // SetEnabled is called only on a real change.
    if (enabled() != enable) SetEnabled(enable);
}

bool TakeBehaviour::IsCurrent() const {
    const TakeController* takes = TakeController::Get();
    return takes && takes->Current() == this;
}

// Counts from the last End: arriving at 12.0 and asking at 15.5 gives 3.5 seconds.
float TakeBehaviour::GetActiveSince() const { return Time::time - fActiveSince; }

// The stand and camera markers are not among these fields, because OnCreated finds them among the
// children.
REGISTER_COMPONENT(TakeBehaviour, TransformBehaviour, FIELD(TakeBehaviour, nSide), FIELD(TakeBehaviour, nPose),
                   FIELD(TakeBehaviour, Targets));
