/*
 * Dresses the player's avatar from stored names and drives its animator. Dressing replaces the
 * model first and its weapons second, because the weapons hang below the model being replaced.
 * Later commands reach the current animator through Animator(), which also runs the set-up if a
 * command arrives early. Commands act on the animator at once or queue messages to it, and most
 * pass a gate first: IsLife reads the HUD's life bar, and Free also requires that no take action
 * is running. The last side value is kept in preLeftRight so that pose changes can apply it again.
 */
#include "stage/player/PlayerCharacterBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/CAssets.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageScene.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerNavmeshBehaviour.h"
#include "stage/targets/WildBalanceController.h"
#include "stage/weapons/WeaponBehaviour.h"

namespace {

using HUD = InterfaceEventListener;

// Null when the HUD has no scope object or the scope holds no image, so callers test the result
// before touching the material.
Image* ScopeButtonImage() {
    GameObject* scope = HUD::GetSnipeScope();
    return scope ? scope->GetComponentInChildren<Image>(true) : nullptr;
}

}  // namespace

void PlayerCharacterBehaviour::OnCreated() {
    // A set m_transform means the set-up has already run. Animator() can call this early, and a
    // second pass would look the animator and neck up again.
    if (m_transform) return;
    Published::OnCreated();
    m_animator = gameObject().GetComponentInChildren<AnimatorBehaviour>(true);
    m_neckbehaviour = gameObject().GetComponentInChildren<NeckBehaviour>(true);
}

void PlayerCharacterBehaviour::OnBegin() { OnChange(); }

AnimatorBehaviour* PlayerCharacterBehaviour::Animator() {
    // Lets a command that arrives before the regular set-up still find the animator. The result
    // can be null when no animator lies below the avatar.
    if (!m_transform) OnCreated();
    return m_animator.Get();
}

NeckBehaviour* PlayerCharacterBehaviour::Neck() {
    // Searches again whenever the reference is empty, for example after Change put on a model in
    // which it found no neck.
    if (!m_neckbehaviour) m_neckbehaviour = gameObject().GetComponentInChildren<NeckBehaviour>(true);
    return m_neckbehaviour.Get();
}

PlayerNavmeshBehaviour* PlayerCharacterBehaviour::Agent() const { return m_navmeshbehaviour.Get(); }

void PlayerCharacterBehaviour::Set(PlayerNavmeshBehaviour* agent) { m_navmeshbehaviour = agent; }

Vector3 PlayerCharacterBehaviour::GetPosition() {
    ::Transform* own = Transform();
    // Without a transform the position reads as the origin, so callers cannot tell that case from
    // an avatar standing there.
    return own ? own->position() : Vector3(0.0f);
}

bool PlayerCharacterBehaviour::IsStop() const {
    const PlayerNavmeshBehaviour* agent = m_navmeshbehaviour.Get();
    // An avatar with no agent reports false, that is, not stopped.
    return agent && agent->IsStop();
}

// --- dressing -----------------------------------------------------------------------

void PlayerCharacterBehaviour::OnChange() {
    const std::string character = PlayerPrefs::GetString("Character");
    // An empty name keeps the model already in place. The outline removal and the weapon swap
    // below still run on it.
    if (!character.empty()) Change(Resources::Load<GameObject>(kCharacterFolder + character));
    for (MeshOutline* outline : gameObject().GetComponentsInChildren<MeshOutline>(false)) LibraryBase::Destroy(outline);
    OnChangeWeapon();
}

void PlayerCharacterBehaviour::Change(const GameObject* sample) {
    // A null sample leaves the model, the animator and the neck as they were.
    if (!sample) return;
    AnimatorBehaviour* old = Animator();
    // The new model is made before the old one is destroyed, so a failed copy returns with the
    // avatar still dressed.
    GameObject* model = GameObject::Instantiate(*sample, &transform(), false);
    if (!model) return;
    model->transform().localPosition = Vector3(0.0f);
    model->transform().localRotation = Rotation::Identity();
    if (old) LibraryBase::Destroy(&old->gameObject());
    m_animator = model->GetComponentInChildren<AnimatorBehaviour>(true);
    // A model that carries just the platform's animator gets the wrapper added on that same
    // object, since the commands below go through the wrapper.
    if (!m_animator)
        if (::Animator* raw = model->GetComponentInChildren<::Animator>(true))
            m_animator = &raw->gameObject().AddComponent<AnimatorBehaviour>();
    // The same controller is loaded whichever character is worn, so parameter names such as "Run"
    // and "Hiding" hold for each model.
    if (AnimatorBehaviour* animator = m_animator.Get())
        animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>(kController));
    // Searches the new model and not the whole avatar, so the old model's neck cannot be picked up
    // here.
    m_neckbehaviour = model->GetComponentInChildren<NeckBehaviour>(true);
    RebindStageScene(old, m_animator.Get());
}

void PlayerCharacterBehaviour::RebindStageScene(AnimatorBehaviour* old, AnimatorBehaviour* animator) {
    // The level's intro and outro go on animating the new model: their tracks bound to
    // the old model's animator are bound to the new one's.
    StageScene* scene = StageScene::Get();
    // With no stage scene there is nothing to bind, and without both an old and a new animator
    // there is no pair to exchange.
    if (!scene || !old || !animator) return;
    ::Animator* from = old->Animator();
    ::Animator* to = animator->Animator();
    for (GameObject* holder : {scene->in_take2.Get(), scene->out_take.Get()}) {
        PlayableDirector* director = holder ? holder->GetComponentInChildren<PlayableDirector>(true) : nullptr;
        const TimelineAsset* timeline = director ? director->playableAsset.Get() : nullptr;
        if (!timeline) continue;
        for (const TrackAsset* track : timeline->GetOutputTracks()) {
            const Object* bound = director->GetGenericBinding(track);
            // A track may be bound to the wrapper or to the platform animator inside it, so both
            // are compared. The new binding prefers the platform animator and falls back to the
            // wrapper. Tracks bound to something else keep their binding.
            if (bound && (bound == old || bound == from)) director->SetGenericBinding(track, to ? static_cast<Object*>(to) : animator);
        }
    }
}

void PlayerCharacterBehaviour::OnChangeWeapon() {
    // The default is written back to the preferences, so later readers of "rifle" find a name too.
    if (PlayerPrefs::GetString("rifle").empty()) PlayerPrefs::SetString("rifle", "Default");
    const std::string rifle = kRifleFolder + PlayerPrefs::GetString("rifle");
    const GameObject* sample = Resources::Load<GameObject>(rifle);
    for (WeaponBehaviour* weapon : gameObject().GetComponentsInChildren<WeaponBehaviour>(true)) {
        // If the stored rifle has no model, the weapons in place stay as they are. The mounts are
        // still set by the last loop.
        if (!sample) break;
        GameObject& old = weapon->gameObject();
        // The copy goes under the old weapon's parent, so it sits on the same mount.
        GameObject* model = GameObject::Instantiate(*sample, old.transform().parent(), false);
        if (!model) continue;
        // A worn rifle is no display piece: its preview camera and spinner go.
        WeaponBehaviour::StripDisplay(*model);
        model->transform().localRotation = Rotation::Identity();
        WeaponHelper* mount = old.GetComponentInParent<WeaponHelper>(true);
        if (mount && mount->useHandler) {
            // Shifts the model back by the grip's offset so that the grip, not the model's origin,
            // meets the mount. With the rotation already reset, a grip directly below an unscaled
            // model at (0, 0.1, 0.3) puts the model at (0, -0.1, -0.3). A model without a grip
            // keeps the position it was created with.
            if (const WeaponHandler* grip = model->GetComponentInChildren<WeaponHandler>(true))
                model->transform().localPosition = -static_cast<Vector3>(grip->transform().localPosition);
        } else {
            model->transform().localPosition = Vector3(0.0f);
        }
        // The replacement takes over the old weapon's own active flag, so a hidden weapon stays
        // hidden after the swap.
        model->SetActive(old.activeSelf());
        LibraryBase::Destroy(&old);
        if (ABTest::Helicopter)
            for (::Animator* animator : model->GetComponentsInChildren<::Animator>(true)) animator->SetEnabled(false);
        if (mount) mount->gameObject().SetActive(mount->useHandler);
    }
    // This pass has the last word on the mounts below the avatar: whatever the loop above set,
    // HandHelper mounts end up active and the others inactive.
    for (WeaponHelper* mount : gameObject().GetComponentsInChildren<WeaponHelper>(true))
        mount->gameObject().SetActive(dynamic_cast<HandHelper*>(mount) != nullptr);
}

// Puts the weapon on its back mount: mounts with useHandler go off, and of the rest the pistol or
// the sniper mounts show, by the current rifle's category. WeaponHandEquip is the reverse.
void PlayerCharacterBehaviour::WeaponBackEquip() {
    const ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    CAssets* assets = application ? application->Assets.Get() : nullptr;
    const std::shared_ptr<tagAsset> current = assets ? assets->GetCurrentRifle() : nullptr;
    // A missing application, asset store or current rifle counts as no pistol, so the sniper
    // mounts are shown then.
    const bool pistol = current && current->category == ASSET_CATEGORY::PISTOL;
    for (WeaponHelper* mount : gameObject().GetComponentsInChildren<WeaponHelper>(true)) {
        if (mount->useHandler) {
            mount->gameObject().SetActive(false);
            continue;
        }
        const bool shown = pistol ? dynamic_cast<PistolHelper*>(mount) != nullptr : dynamic_cast<SniperHelper*>(mount) != nullptr;
        mount->gameObject().SetActive(shown);
    }
}

void PlayerCharacterBehaviour::WeaponHandEquip() {
    for (WeaponHelper* mount : gameObject().GetComponentsInChildren<WeaponHelper>(true))
        mount->gameObject().SetActive(mount->useHandler);
}

void PlayerCharacterBehaviour::Active() { LibraryBase::Active(&gameObject()); }
void PlayerCharacterBehaviour::Inactive() { LibraryBase::Inactive(&gameObject()); }
void PlayerCharacterBehaviour::funcInactive(Var, Var) { Inactive(); }

// --- animation commands -------------------------------------------------------------

bool PlayerCharacterBehaviour::IsLife() {
    // The HUD bar is the source of truth for life here. Without a bar the avatar counts as dead,
    // and the gated commands do nothing.
    const Image* life = HUD::GetPlayerLife();
    return life && life->fillAmount() > 0.0f;
}

bool PlayerCharacterBehaviour::Free() { return IsLife() && !TakeController::IsTakeAction(); }

void PlayerCharacterBehaviour::Hiding(bool option, bool allowSide, bool compulsion) {
    // With compulsion the command goes through even during a take action or with an empty life
    // bar.
    if (!compulsion && !Free()) return;
    AnimatorBehaviour* animator = Animator();
    if (animator &&
        !MessageQueue::Is(Callback(animator, &AnimatorBehaviour::funcBool), Var::Box("Hiding"), Var::Box(option)))
        animator->Bool("Hiding", option);
    if (allowSide) LeftRight(preLeftRight);
}

void PlayerCharacterBehaviour::LeftRight(float option) {
    // Returns before storing, so a call made with no life left does not overwrite the remembered
    // side. A missing animator, by contrast, still lets the value be stored.
    if (!IsLife()) return;
    if (AnimatorBehaviour* animator = Animator()) animator->Float("LeftRight", option);
    preLeftRight = option;
}

void PlayerCharacterBehaviour::LeftRight() { LeftRight(preLeftRight); }

// Entering takes cover without the side value, raises the flag for the take's pose and then
// applies the side. Leaving clears the flags and returns to cover with the side applied.
void PlayerCharacterBehaviour::ShootPosition(bool option) {
    AnimatorBehaviour* animator = Animator();
    if (option) {
        Hiding(true, false, false);
        const TakeController* takes = TakeController::Get();
        const TakeBehaviour* take = takes ? takes->Current() : nullptr;
        // Only a current take with the LIE pose picks "Shot_Lie"; other poses, or no take, give
        // "Shot_Stand". The flag is raised even when Hiding above was refused by its gate.
        if (animator) animator->Bool(take && take->nPose == POSE::LIE ? "Shot_Lie" : "Shot_Stand", true);
        LeftRight(preLeftRight);
        return;
    }
    if (animator) {
        // Both flags are tested because the pose used on entering is not stored, and the current
        // take may have changed since.
        if (animator->GetBool("Shot_Stand")) animator->Bool("Shot_Stand", false);
        if (animator->GetBool("Shot_Lie")) animator->Bool("Shot_Lie", false);
    }
    Hiding(true, true, false);
}

void PlayerCharacterBehaviour::Default(bool compulsion) {
    if (!compulsion && !Free()) return;
    if (AnimatorBehaviour* animator = Animator()) {
        animator->Play("Idle");
        // Undoes a playback speed left by Reload or Death, which both change it.
        animator->SetSpeed(1.0f);
    }
}

void PlayerCharacterBehaviour::Run() {
    // May be refused by Free, but the run below starts regardless.
    Default(false);
    if (AnimatorBehaviour* animator = Animator()) {
        animator->Bool("Run", true);
        // The run is also queued as a play and a flag message, after the flag has been set
        // directly. OnNextTake can cancel the queued flag, not the queued play.
        MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcPlay), Var::Box("Run"), {}, 0.0f, 1);
        MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcBool), Var::Box("Run"), Var::Box(true), 0.0f, 1);
    }
    // Forced, so that cover is left even while a take action blocks the gated commands.
    Hiding(false, false, true);
}

void PlayerCharacterBehaviour::Stop(bool compulsion) {
    if (!compulsion && !Free()) return;
    if (AnimatorBehaviour* animator = Animator()) animator->Bool("Run", false);
}

void PlayerCharacterBehaviour::Death() {
    AnimatorBehaviour* animator = Animator();
    // Set directly, because Hiding without compulsion would be refused once the life bar is empty.
    if (animator) animator->Bool("Hiding", false);
    // With an empty life bar this returns at its gate; the reset to idle happens only while the
    // bar still shows life and no take action runs.
    Default(false);
    if (!animator) return;
    MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcTrigger), Var::Box("Death"), {}, 0.0f, 1);
    // Must follow Default, which sets the speed to 1 when it passes its gate.
    animator->SetSpeed(0.65f);
}

void PlayerCharacterBehaviour::Reload() {
    if (!IsLife()) return;
    // The shooting pose is left first, so this happens even when the missing balance or animator
    // ends the method below.
    ShootPosition(false);
    Default(false);
    const WildBalanceController* balance = WildBalanceController::Get();
    AnimatorBehaviour* animator = Animator();
    if (!balance || !animator) return;
    const float seconds = balance->GetReloadTime();
    MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcTrigger), Var::Box("Reload"), {}, 0.0f, 1);
    // Stretches the animation over the reload time: at 2.5 seconds the speed is 0.4, so a clip one
    // second long fills the whole reload. A time of zero or less gives speed 0 instead of a
    // division by zero.
    MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcSetSpeed), Var::Box(seconds > 0.0f ? 1.0f / seconds : 0.0f),
                       {}, 0.0f, 1);
    // Restores normal speed when the reload time has passed; otherwise later animations would keep
    // the reload's pace.
    MessageQueue::Skip(Callback(animator, &AnimatorBehaviour::funcSetSpeed), Var::Box(1.0f), {}, seconds, 1);
    MessageQueue::ON(Callback(this, &PlayerCharacterBehaviour::funcScopeButtonMaterialRestore), {}, {}, seconds);
    // The scope button turns grey at once, and the message queued above clears the material after
    // the same number of seconds.
    if (Image* image = ScopeButtonImage()) image->material = Resources::Load<Material>(kGrayMaterial);
}

void PlayerCharacterBehaviour::funcHide(Var, Var) {
    // The list is rebuilt on each call, and Show turns on just what is recorded here.
    HideRenderers.clear();
    for (Renderer* renderer : gameObject().GetComponentsInChildren<Renderer>(false)) {
        renderer->SetEnabled(false);
        HideRenderers.emplace_back(renderer);
    }
}

void PlayerCharacterBehaviour::Show() {
    for (const Ref<Renderer>& renderer : HideRenderers)
        if (Renderer* one = renderer.Get()) one->SetEnabled(true);
    HideRenderers.clear();
}

void PlayerCharacterBehaviour::funcScopeButtonMaterialRestore(Var, Var) {
    // The button is looked up again here, so no image pointer has to stay valid during the reload.
    if (Image* image = ScopeButtonImage()) image->material.Reset();
}

void PlayerCharacterBehaviour::OnNextTake() {
    // Drops queued flag changes such as those from Run, so they do not land in the next take.
    // Queued triggers and speed changes use other callbacks and stay.
    if (AnimatorBehaviour* animator = Animator()) MessageQueue::Cancel(Callback(animator, &AnimatorBehaviour::funcBool));
}

REGISTER_COMPONENT(PlayerCharacterBehaviour, TransformBehaviour, FIELD(PlayerCharacterBehaviour, fShotStandHideTime));
