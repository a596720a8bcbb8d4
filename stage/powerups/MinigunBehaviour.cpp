/*
 * Runs the minigun turn: funcFirestart enables the component and starts a countdown, after which
 * Tick fires at a fixed rate until the time runs out or the last human dies. Shoot picks a
 * scattered point around the view's centre and OnHit applies the damage near it. Stop ends the
 * turn from either cause and queues the return to the sniper rifle. The enabled state marks a turn
 * in progress, and the later steps run as timed messages.
 */
#include "stage/powerups/MinigunBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/Framework.h"
#include "framework/components/SoundComponent.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/Platform.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/powerups/SnipingPointPivot.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

#include <vector>

namespace {

using HUD = InterfaceEventListener;

// Seconds a tracer takes to its impact.

Vector3 Jitter(Vector3 point, float size) {
    // Each axis gets its own offset, so the scatter fills a cube and not a sphere: size 1 can move
    // a point by up to 1 along X, Y and Z at once.
    return point + Vector3(LibraryBase::Random(-size, size), LibraryBase::Random(-size, size),
                           LibraryBase::Random(-size, size));
}

}  // namespace

void MinigunBehaviour::OnCreated() {
    if (m_transform) return;
    Published::OnCreated();
    m_animator = GetComponentInChildren<AnimatorBehaviour>();
    SetEnabled(false);
}

void MinigunBehaviour::OnDeactivated() {
    // Tick moves the crossline to the scattered impacts, so it is put back to its anchor when the
    // gun goes.
    if (RectTransform* crossline = HUD::Crossline()) crossline->SetAnchoredPosition(Vector2(0.0f));
}

void MinigunBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void MinigunBehaviour::Startup() {
    EffectBase::ON(MainUI::Canvas() ? &MainUI::Canvas()->transform() : nullptr, "Effects/MinigunCountDown");
    // Tick holds fire while this runs down, and the shooting time is not spent during it.
    fDelay = 2.3f;
}

void MinigunBehaviour::funcFirestart(Var, Var) {
    Enable(true);
    HUD::SnipeScreen(true);
    HUD::SnipeCrossline();
    Startup();
    // The full shooting time is set for each turn, so nothing carries over from an earlier one.
    fTime = fShootTime;
}

void MinigunBehaviour::Tick() {
    ::Transform* eye = nullptr;
    if (GameCamera* rig = Framework::GetGameCamera()) eye = rig->GetRawCameraTransform();
    // Without a camera the gun aims from the origin along Z.
    const Vector3 eyePosition = eye ? eye->position() : Vector3(0.0f);
    const Vector3 eyeForward = eye ? eye->forward() : Vector3(0.0f, 0.0f, 1.0f);

    bool fired = false;
    Vector3 aim(0.0f);
    // Counting down and firing exclude each other within a tick, so the first shot comes at the
    // earliest one tick after the delay has run out.
    if (fDelay > 0.0f) {
        fDelay -= Time::deltaTime;
    } else {
        // Ten shots per second give 0.1 seconds between shots. A count of zero or less gives 0,
        // which means a shot on each tick. No more than one shot leaves per tick, so the frame
        // rate caps the real rate.
        const float interval = nShootPerSecond > 0 ? 1.0f / static_cast<float>(nShootPerSecond) : 0.0f;
        if (Time::time - fireSince >= interval) {
            aim = Shoot();
            fired = true;
            fireSince = Time::time;
        }
        AnimatorBehaviour* animator = m_animator.Get();
        // The flag in the animator makes this happen once per turn, and not at all when no human
        // is left.
        if (animator && !animator->GetBool("Shoot") && HumanBehaviour::GetLifes() > 0) {
            animator->Bool("Shoot", true);
            HUD::MinigunProgress(true);
        }
        if (fTime >= 0.0f) {
            fTime -= Time::deltaTime;
            if (fTime <= 0.0f) Stop();
            // The bar gets the remaining share: 6 of 8 seconds left gives 0.75.
            HUD::MinigunProgress(fTime / fShootTime);
        }
    }
    // Shoot returns a zero vector when there is no camera; the crossline then stays where it is.
    if (fired && glm::dot(aim, aim) >= 1e-10f)
        if (RectTransform* crossline = HUD::Crossline()) crossline->SetPosition(LibraryBase::WorldToCanvasPoint(aim));
    // Aiming at a point 100 units ahead of the eye makes the gun converge on the view's centre
    // although it sits beside the eye.
    transform().LookAt(eyePosition + eyeForward * 100.0f, Vector3(0.0f, 1.0f, 0.0f));
}

Vector3 MinigunBehaviour::Shoot() {
    if (SoundComponent* sound = SoundController::PistolShoot.Get()) sound->ON();
    CameraBehaviour* snipe = Framework::GetGameCamera() ? GameCamera::GetSnipeCamera() : nullptr;
    Vector3 aim(0.0f);
    if (snipe) {
        const ::Ray ray = CentreRay::Of(*snipe);
        const float reach = snipe->Distance();
        RaycastHit hit;
        if (CentreRay::Cast(ray, reach, hit)) {
            // The hit point is scattered by up to 1 per axis, and a second ray through the
            // scattered point finds what really lies there. If that ray meets nothing, no damage
            // is done, though the impact effect still shows.
            aim = Jitter(hit.point, 1.0f);
            RaycastHit landed;
            if (CentreRay::Cast(snipe->GetRay(LibraryBase::WorldToScreenPoint(aim)), reach, landed)) OnHit(landed, 3.0f);
            EffectBase::ON(aim, "Impact");
        } else {
            // With nothing in reach, the shot goes to the far end of the ray with a wider scatter
            // and deals no damage.
            aim = Jitter(ray.origin + ray.direction * reach, 20.0f);
        }
    }
    // The tracer flies from the barrel to the impact and is gone when it lands.
    if (::Transform* tracer = LibraryBase::Create(transform().position(), "EnemyBullet"))
        if (auto* bullet = tracer->GetComponent<EnemyBulletBehaviour>()) bullet->ON(aim);
    Platform::Vibrate(0.1f);
    return aim;
}

void MinigunBehaviour::OnHit(const RaycastHit& hitInfo, float range) {
    // A copy: a death may change the registry.
    const std::vector<Ref<TargetBehaviour>> targets = TargetBehaviour::Targets;
    for (const Ref<TargetBehaviour>& each : targets) {
        TargetBehaviour* target = each.Get();
        if (!target || !target->IsLife() || !target->IsActive()) continue;
        // Measured from the target's own position to the landing point, so one shot can hit
        // several targets standing close together.
        if (glm::distance(target->GetPosition(), hitInfo.point) > range) continue;
        target->OnHit(hitInfo);
        // Humans die from a single hit; other targets just receive OnHit.
        if (auto* human = dynamic_cast<HumanBehaviour*>(target)) {
            human->funcDead({}, {});
            MainUI::Create(LibraryBase::WorldToCanvasPoint(human->GetPosition()), "Effects/Kill");
        }
        HUD::TargetInfo();
        // Tested inside the loop, so it can be true for several targets of one shot. The queue
        // check and the early return in Stop keep the reward and the ending from happening twice.
        if (HumanBehaviour::GetLifes() <= 0) {
            if (!MessageQueue::Is(Callback(&ViewRewardLegacy::funcON)))
                MessageQueue::ON(Callback(&ViewRewardLegacy::funcON), {}, {}, 2.0f);
            Stop();
        }
    }
}

void MinigunBehaviour::Stop() {
    // Stopping twice in one frame (the last kill and the end of the time) comes back once.
    if (!enabled()) return;
    // The firing animation is switched off one second after the shots end.
    if (AnimatorBehaviour* animator = m_animator.Get())
        MessageQueue::ON(Callback(animator, &AnimatorBehaviour::funcBool), Var::Box("Shoot"), Var::Box(false),
                         1.0f);
    // Disabling is what makes a second call return at the check above.
    Enable(false);
    HUD::MinigunProgress(false);
    HUD::SnipeScreen(false);
    // The rifle comes back only while targets remain. The change starts after 0.35 seconds, and
    // funcChangeSniper adds 0.5, so the rifle shows about 0.85 seconds after the stop.
    if (TargetBehaviour::GetLifeTargets() > 0)
        MessageQueue::ON(Callback(this, &MinigunBehaviour::funcChangeSniper), {}, {}, 0.35f);
    if (CGame::IsGenericLevel(false)) {
        HUD* hud = HUD::This.Get();
        // A pending funcItems stands for the whole group of three, so the group is not queued
        // again.
        if (hud && !MessageQueue::Is(Callback(hud, &HUD::funcItems))) {
            MessageQueue::ON(Callback(hud, &HUD::funcSnipeScreen), {}, {}, 0.5f);
            MessageQueue::ON(Callback(hud, &HUD::funcSnipeScope1), Var::Box(true), {}, 0.5f);
            MessageQueue::ON(Callback(hud, &HUD::funcItems), Var::Box(true), {}, 0.5f);
        }
    }
}

void MinigunBehaviour::funcChangeSniper(Var, Var) {
    PlayerBehaviour* rig = PlayerBehaviour::Get();
    SnipingPointPivot* pivot = rig ? rig->Pivot() : nullptr;
    // Without a player rig or its pivot there is nothing to swap, and no message is queued.
    if (!pivot) return;
    // Hides the current weapon first, and the queued message swaps and shows the rifle half a
    // second later.
    pivot->Hide();
    MessageQueue::ON(Callback(pivot, &SnipingPointPivot::funcChangeSniperAndShow), {}, {}, 0.5f);
}

REGISTER_COMPONENT(MinigunBehaviour, TransformBehaviour, FIELD(MinigunBehaviour, nShootPerSecond));
