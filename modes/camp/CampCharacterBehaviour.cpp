/*
 * Walks a character to a point and keeps the weapon on its body in step with the player's current
 * one. Move sets the target and enables the component, Tick advances until the target is reached,
 * and Stop disables it again, so the enabled state doubles as the walking state. Initialize has to
 * collect the weapon mounts of a body before BackWeapon can show or hide them. OnWeaponChange
 * swaps the models and then refreshes the mounts.
 */
#include "modes/camp/CampCharacterBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/QuaternionBehaviour.h"
#include "meta/economy/MetaCoin.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <cmath>

namespace {

constexpr const char* kController = "Animators/CampPlayerAnimation";

// Null when the application, its catalogue or the current rifle is missing; callers have to handle
// that.
std::shared_ptr<tagAsset> CurrentRifle() {
    const ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    CAssets* assets = application ? application->Assets.Get() : nullptr;
    return assets ? assets->GetCurrentRifle() : nullptr;
}

ASSET_CATEGORY CurrentCategory() {
    const auto rifle = CurrentRifle();
    return rifle ? rifle->category : ASSET_CATEGORY::NOTHING;
}

}  // namespace

void CampCharacterBehaviour::OnCreated() {
    Published::OnCreated();
    m_rigidbody = GetComponentInChildren<::Rigidbody>(true);
    m_animator = GetComponentInChildren<AnimatorBehaviour>(true);
    m_quaternion = GetComponentInChildren<QuaternionBehaviour>(true);
}

void CampCharacterBehaviour::OnBegin() {
    Published::OnBegin();
    if (ABTest::MetaCoin && MetaCoin::nReserve > 0) {
        MessageQueue::ON(Callback(this, &CampCharacterBehaviour::funcMetaCoinTake), Var::Box(MetaCoin::nReserve), {},
                         0.0f, 1);
        // Cleared as soon as the take is queued, so a character created on a later visit does not
        // bring in the same coins again.
        MetaCoin::nReserve = 0;
    }
    // vMove starts at zero, so ticking before the first Move would walk the character to the world
    // origin.
    SetEnabled(false);
}

void CampCharacterBehaviour::Move(Vector3 position) {
    vMove = position;
    Direction(position);
    // The flag is set when it is not set yet, so a new target during a walk leaves the running
    // animation alone.
    if (AnimatorBehaviour* animator = Animator(); animator && !animator->GetBool("Run")) animator->Bool("Run", true);
    BackWeapon();
    SetEnabled(true);
}

void CampCharacterBehaviour::Direction(Vector3 position) {
    QuaternionBehaviour* turn = m_quaternion.Get();
    if (!turn) return;
    const ::Transform& own = gameObject().transform();
    Vector3 forward = position - own.position();
    forward.y = 0.0f;
    // A target less than 0.0001 units away on the ground plane has no usable direction. The
    // character keeps its facing, where atan2(0, 0) would turn it to yaw 0.
    if (glm::dot(forward, forward) < 1e-8f) return;
    // Upright, facing the point: a turn about the vertical axis only.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    // A target along +x gives atan2(1, 0) = 90 degrees and one along +z gives 0, so +z is forward
    // for an unturned body.
    const ::Quaternion look = Rotation::Euler(Vector3(0.0f, yaw, 0.0f));
    const ::Transform* parent = own.parent();
    // The tween is given a rotation relative to the parent: with the parent turned 30 degrees and
    // a world yaw of 90, the local yaw is 60.
    const ::Quaternion local = parent ? glm::inverse(parent->rotation()) * look : look;
    turn->ON(local, fTurnTime);
}

void CampCharacterBehaviour::Tick() {
    ::Transform& own = gameObject().transform();
    const Vector3 position = own.position();
    const Vector3 d = vMove - position;
    // At 36 units per second a frame of 0.02 s covers 0.72 units. From 1.8 units away the
    // character moves 0.72 twice, and the third frame finds 0.36 left and lands.
    const float step = Time::deltaTime * fSpeed;
    const float length = glm::length(d);
    if (length > step) {
        // Length is greater than step here and so above zero, which keeps the division valid.
        own.SetPosition(position + d * (step / length));
        return;
    }
    // Landing exactly on the target prevents overshooting and swinging back and forth around it.
    own.SetPosition(vMove);
    Stop(true);
}

void CampCharacterBehaviour::Stop(bool allowIdle) {
    if (allowIdle)
        if (AnimatorBehaviour* animator = Animator()) {
            // Clearing the flag also lets the next Move start the run animation again.
            animator->Bool("Run", false);
            animator->Play("Idle");
        }
    // Tick moves the transform directly, so velocity the body has picked up from physics would let
    // it drift on after arrival.
    if (::Rigidbody* body = m_rigidbody.Get()) body->SetVelocity(Vector3(0.0f));
    SetEnabled(false);
}

void CampCharacterBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void CampCharacterBehaviour::Initialize() {
    // The old entries belong to the previous body, so they go before the mounts are collected
    // again.
    WeaponHelpers.clear();
    for (WeaponHelper* helper : GetComponentsInChildren<WeaponHelper>(true)) WeaponHelpers.emplace_back(helper);
    AnimatorBehaviour* animator = Animator();
    AnimatorController* controller = Resources::Load<AnimatorController>(kController);
    if (!controller) Log::Warning("camp character: no animation controller %s; the body keeps its own", kController);
    if (animator && controller) animator->SetRuntimeAnimatorController(controller);
}

void CampCharacterBehaviour::OnWeaponChange() {
    // The catalogue's current rifle is the stored one (it stores its first rifle when
    // none is); without a catalogue the stored id is read as it stands.
    const auto rifle = CurrentRifle();
    const std::string id = rifle ? rifle->id : PlayerPrefs::GetString("rifle");
    // With no weapon id there is no model to load; the present models stay and the mounts alone
    // are refreshed.
    if (id.empty()) {
        BackWeapon();
        return;
    }
    const std::string path = "Weapons/rifles/" + id;
    // The list is taken before the loop, so models added under the same parents are not themselves
    // replaced.
    for (WeaponBehaviour* old : GetComponentsInChildren<WeaponBehaviour>(true)) {
        GameObject* original = Resources::Load<GameObject>(path);
        ::Transform* parent = old->gameObject().transform().parent();
        // The path is the same for all the weapons, so one failed load ends the loop. The old
        // model is still in place then, since it is destroyed after its replacement exists.
        if (!original) {
            Log::Warning("camp character: no rifle model %s; the body keeps the one it carries", path.c_str());
            break;
        }
        GameObject* model = GameObject::Instantiate(*original, parent, false);
        if (!model) continue;
        // A worn rifle is no display piece: its preview camera and spinner go.
        WeaponBehaviour::StripDisplay(*model);
        ::Transform& placed = model->transform();
        // Looked up through the new model's parents, so it must already be attached. On a mount
        // with useHandler the model is shifted by the opposite of its handler's position: (0, 0.1,
        // 0.3) places it at (0, -0.1, -0.3).
        const WeaponHelper* mount = model->GetComponentInParent<WeaponHelper>(true);
        const WeaponHandler* handler = model->GetComponentInChildren<WeaponHandler>(true);
        placed.localPosition = mount && mount->useHandler && handler
                                   ? -Vector3(handler->gameObject().transform().localPosition)
                                   : Vector3(0.0f);
        placed.localRotation = Rotation::Identity();
        // The visible state is copied from the old model, so a hidden weapon stays hidden after
        // the swap.
        model->SetActive(old->gameObject().activeSelf());
        Object::Destroy(&old->gameObject());
        for (::Animator* animator : model->GetComponentsInChildren<::Animator>(true)) animator->SetEnabled(false);
    }
    BackWeapon();
}

void CampCharacterBehaviour::BackWeapon() {
    // A missing rifle has category NOTHING, which is not a pistol, so the SniperHelper mounts are
    // shown in that case.
    const bool pistol = CurrentCategory() == ASSET_CATEGORY::PISTOL;
    for (const Ref<WeaponHelper>& ref : WeaponHelpers) {
        WeaponHelper* helper = ref.Get();
        if (!helper) continue;
        // A mount that matches none of the types below stays hidden too.
        bool show = false;
        if (dynamic_cast<HandHelper*>(helper)) show = false;
        else if (dynamic_cast<PistolHelper*>(helper)) show = pistol;
        else if (dynamic_cast<SniperHelper*>(helper)) show = !pistol;
        if (helper->gameObject().activeSelf() != show) helper->gameObject().SetActive(show);
    }
}

AnimatorBehaviour* CampCharacterBehaviour::Animator() {
    // Move or Stop may be called before creation has run; creating on demand fills m_animator
    // first.
    if (!IsCreated()) OnCreated();
    return m_animator.Get();
}

Vector3 CampCharacterBehaviour::GetPosition() const { return gameObject().transform().position(); }

void CampCharacterBehaviour::funcMetaCoinTake(Var wParam, Var) {
    if (!wParam.Is<int>()) return;
    // The position is read when the message runs, and converted because the coins start from a
    // canvas point rather than a world one.
    const Vector3 point = LibraryBase::WorldToCanvasPoint(FrameworkBase::Camera(), GetPosition());
    MetaCoin::Take(point, wParam.As<int>(), PROPERTY::META);
}

REGISTER_COMPONENT(CampCharacterBehaviour, TransformBehaviour);
