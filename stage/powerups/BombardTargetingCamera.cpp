/*
 * Runs the air strike from aiming to the return to the scope. Startup stores the gameplay camera's
 * pose and sends a temporary camera to this object's own pose; while the component is enabled,
 * Tick moves the selector under the pointer. Flying ends the aiming and queues the rest as timed
 * messages: the blast, the turn back and the final clean-up. The selector's position links the
 * steps, as it decides where the camera looks and who is hit.
 */
#include "stage/powerups/BombardTargetingCamera.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/Framework.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/loop/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/powerups/BombardBehaviour.h"
#include "stage/powerups/ViewBombard.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

#include <vector>

namespace {

using HUD = InterfaceEventListener;

int Layers() {
    // A negative layer adds no bit, which also avoids a shift by a negative count. Layer 3, for
    // instance, gives 8.
    const auto bit = [](int layer) { return layer >= 0 ? 1 << layer : 0; };
    return bit(LAYER::DEFAULT) | bit(LAYER::FIELD) | bit(LAYER::TARGET);
}

// The gameplay rig's camera, the one the strike switches off while it flies its own.
Camera* SnipeCamera() {
    CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
    return snipe ? snipe->Get() : nullptr;
}

// The rotation that looks along `direction` with the world's up direction as up.
Quaternion LookAlong(Vector3 direction, Quaternion fallback) {
    // A direction of almost no length cannot be normalized, so the caller's rotation is used.
    if (glm::dot(direction, direction) < 1e-12f) return fallback;
    const Vector3 f = glm::normalize(direction);
    Vector3 r = glm::cross(Vector3(0.0f, 1.0f, 0.0f), f);
    // Looking straight up or down makes the cross product with the up axis vanish; the Z axis then
    // stands in for it.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vector3(0.0f, 0.0f, 1.0f), f);
    r = glm::normalize(r);
    // The columns are right, up and forward. For a direction of (0, 0, 1) they are the X, Y and Z
    // axes, so the result is no rotation.
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

template <class T>
T* FindBelow(::Transform* root) {
    return root ? root->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void BombardTargetingCamera::OnCreated() {
    if (m_transform) return;
    Published::OnCreated();
    m_dest_camera = GetComponentInChildren<Camera>(true);
    if (Camera* editorView = m_dest_camera.Get()) editorView->SetEnabled(false);
    // Stays off until Startup, because IsActive reports the enabled state and Tick would otherwise
    // follow the pointer outside a strike.
    SetEnabled(false);
}

void BombardTargetingCamera::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

float BombardTargetingCamera::GetScale() {
    const StageBehaviour* stage = StageBehaviour::Get();
    return stage ? stage->fBombardScale : 1.0f;
}

void BombardTargetingCamera::Startup() {
    m_selector = EffectBase::ON(Vector3(0.0f), "BombardTargeting");
    // The selector is scaled by the same factor as the blast radius in funcBoom, so the two grow
    // together.
    if (::Transform* selector = m_selector.Get()) selector->localScale = Vector3(GetScale());
    Enable(true);
    // The pose is stored here because Flying needs it as the target of the return flight.
    if (GameCamera* rig = GameCamera::This.Get()) origin_transform.Set(rig->GetRawCameraTransform());
    DupulicationCamera();
}

void BombardTargetingCamera::DupulicationCamera() {
    Camera* snipe = SnipeCamera();
    // The gameplay camera stays off until funcFlyingTranslateEnd switches it on again. Its pointer
    // is kept to copy the lens values below.
    if (snipe) snipe->SetEnabled(false);
    GameCamera* rig = GameCamera::This.Get();
    ::Transform* raw = rig ? rig->GetRawCameraTransform() : nullptr;
    GameObject& flyer = GameObject::Create("BombardCamera");
    if (raw) {
        flyer.transform().SetPosition(raw->position());
        flyer.transform().SetRotation(raw->rotation());
    }
    auto& move = flyer.AddComponent<TranslateBehaviour>();
    // This object's own transform is the overview pose. The flight takes one second, and its end
    // callback starts the guide.
    move.ON(transform(), 1.0f);
    move.SetEndCallback(Callback(this, &BombardTargetingCamera::funcBeginTranslateEnd));
    auto& turn = flyer.AddComponent<RotationBehaviour>();
    turn.ON(transform().rotation(), 1.0f);
    auto& camera = flyer.AddComponent<Camera>();
    if (snipe) {
        camera.fieldOfView = snipe->fieldOfView;
        camera.nearClipPlane = snipe->nearClipPlane;
        camera.farClipPlane = snipe->farClipPlane;
    }
    m_camera = &flyer.AddComponent<CameraBehaviour>();
}

void BombardTargetingCamera::Refresh(Vector2 point) {
    CameraBehaviour* flyer = m_camera.Get();
    ::Transform* selector = m_selector.Get();
    if (!flyer || !selector) return;
    CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
    // Prefers the gameplay camera's distance, and uses the flyer's own when there is no gameplay
    // camera.
    const float reach = snipe ? snipe->Distance() : flyer->Distance();
    RaycastHit hit;
    // Trigger volumes (the aim's boundary over the field) are no ground to mark.
    if (Physics::Raycast(flyer->GetRay(point), hit, reach, Layers(), QueryTriggerInteraction::Ignore))
        selector->SetPosition(hit.point);
}

void BombardTargetingCamera::funcBeginTranslateEnd(Var, Var) {
    // Whole-number division gives the middle pixel: a 1080 by 1920 screen gives (540, 960). This
    // moves the selector from the origin, where Startup created it, before the mark is shown.
    Refresh(Vector2(static_cast<float>(Screen::width / 2), static_cast<float>(Screen::height / 2)));
    ::Transform* selector = m_selector.Get();
    if (selector && m_camera) {
        if (::Transform* hand = Hand::Create(LibraryBase::WorldToCanvasPoint(m_camera.Get(), selector->position()))) {
            auto& guide = hand->gameObject().AddComponent<TranslateBehaviour>();
            guide.isAnchored = true;
            guide.ON(guide.GetPosition() + Vector3(200.0f, 200.0f, 0.0f), 1.0f);
            guide.SetEndCallback(Callback(this, &BombardTargetingCamera::funcHandGuideEnd));
        } else {
            // Without a hand there is no movement whose end would open the confirmation view, so
            // the end step is called directly.
            funcHandGuideEnd();
        }
    }
    if (BombardTargetPoint* mark = FindBelow<BombardTargetPoint>(selector)) mark->gameObject().SetActive(true);
}

void BombardTargetingCamera::funcHandGuideEnd(Var, Var) {
    // The view may already be open, since a press in Tick opens it before the guide has finished.
    if (!ViewBombard::Is()) ViewBombard::ON();
    Hand::Release();
}

void BombardTargetingCamera::Tick() {
    // The primary pointer: the first finger, else the left mouse button.
    bool held = false;
    bool down = false;
    Vector2 pointer(0.0f);
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        down = touch.phase == TouchPhase::Began;
        pointer = touch.position;
    } else if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) {
        held = true;
        down = Input::GetMouseButtonDown(0);
        const Vector3 mouse = Input::mousePosition();
        pointer = Vector2(mouse.x, mouse.y);
    }
    // Touches on the interface do not move the selector, so pressing a button leaves the mark
    // where it was set.
    if (held && !Framework::IsUITouch()) Refresh(pointer);
    if (down && !ViewBombard::Is()) ViewBombard::ON();
}

void BombardTargetingCamera::Flying() {
    ::Transform* selector = m_selector.Get();
    if (selector) {
        // The strike's object is switched on before Startup is called on it further down.
        if (PlayableDirector* strike = FindBelow<PlayableDirector>(selector)) strike->gameObject().SetActive(true);
        if (BombardTargetPoint* mark = FindBelow<BombardTargetPoint>(selector)) mark->gameObject().SetActive(false);
    }
    if (CameraBehaviour* flyer = m_camera.Get()) {
        // The look is worked out from the stored pose, where the flyer will arrive, and not from
        // where it is now. Without a selector it faces along Z.
        const Vector3 from = origin_transform.position;
        const Vector3 towards = selector ? selector->position() - from : Vector3(0.0f, 0.0f, 1.0f);
        const Quaternion look = LookAlong(towards, origin_transform.rotation);
        TranslateBehaviour& move = flyer->Translate();
        // The flight out left funcBeginTranslateEnd as the end callback. Uncleared, it would start
        // the hand guide again when the flyer gets back.
        move.callEnd = {};
        move.ON(from, 1.0f);
        flyer->Rotation().ON(look, 1.0f);
        // The camera first turns to the strike within one second, then at 3.5 seconds starts back
        // to its old rotation, one second before the hand-over at 4.5.
        MessageQueue::ON(Callback(&flyer->Rotation(), &RotationBehaviour::funcON), Var::Box(origin_transform.rotation),
                         {}, 3.5f);
    }
    if (BombardBehaviour* strike = BombardBehaviour::Get()) strike->Startup();
    MessageQueue::ON(Callback(this, &BombardTargetingCamera::funcBoom), {}, {}, 2.25f);
    // While this message waits, BombardBehaviour::IsAction reports a running strike, so the delay
    // also sets how long that state lasts.
    MessageQueue::ON(Callback(this, &BombardTargetingCamera::funcFlyingTranslateEnd), {}, {}, 4.5f);
    // Ends the pointer handling, so the selector stays put and the blast falls where it was
    // confirmed.
    Enable(false);
}

void BombardTargetingCamera::funcBoom(Var, Var) {
    // With a stage scale of 1.5 the radius is 19 * 1.5 = 28.5.
    const float radius = fRadius * GetScale();
    if (::Transform* selector = m_selector.Get()) {
        const Vector3 centre = selector->position();
        // A copy: a death may change the registry.
        const std::vector<Ref<TargetBehaviour>> targets = TargetBehaviour::Targets;
        for (const Ref<TargetBehaviour>& each : targets) {
            TargetBehaviour* target = each.Get();
            if (!target || !target->IsLife() || !target->IsActive()) continue;
            if (glm::distance(target->GetPosition(), centre) > radius) continue;
            auto* human = dynamic_cast<HumanBehaviour*>(target);
            // Targets of other kinds within the radius are passed over.
            if (!human) continue;
            human->funcDead({}, {});
            MainUI::Create(LibraryBase::WorldToCanvasPoint(human->GetPosition()), "Effects/Kill");
        }
    }
    HUD::TargetInfo();
    // Queued at most once, as another weapon may have queued it already. The blast comes 2.25
    // seconds after confirmation, so the reward follows at 5.25, after play has returned at 4.5.
    if (TargetBehaviour::GetLifeTargets() <= 0 && !MessageQueue::Is(Callback(&ViewRewardLegacy::funcON)))
        MessageQueue::ON(Callback(&ViewRewardLegacy::funcON), {}, {}, 3.0f);
}

void BombardTargetingCamera::funcFlyingTranslateEnd(Var, Var) {
    if (CameraBehaviour* flyer = m_camera.Get()) LibraryBase::Destroy(&flyer->gameObject());
    // Without a flyer, Refresh returns early until the next strike makes one.
    m_camera.Reset();
    if (Camera* snipe = SnipeCamera()) snipe->SetEnabled(true);
    HUD::Items(true, true);
    HUD::SnipeScreen(true);
    HUD::SnipeScope1(false, false);
    if (PlayerBehaviour* rig = PlayerBehaviour::Get()) rig->Active();
}

REGISTER_COMPONENT(BombardTargetingCamera, TransformBehaviour);
REGISTER_COMPONENT(BombardTargetPoint, TransformBehaviour);
