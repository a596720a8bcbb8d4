// HumanBehaviour: poses behind cover, shots at the player and the start of combat.

#include "stage/targets/HumanBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/HumanoidNode.h"
#include "framework/components/SoundComponent.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/hud/DamageCircleController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/targets/WildBalanceController.h"
#include "stage/weapons/BulletBehaviour.h"

#include <algorithm>

namespace {

// Seconds between leaving the attack pose and the repeated Hiding call that turns the lean back to
// the hide side.
constexpr float rehideSeconds = 1.0f;
// Seconds between two queued burst shots: shot i leaves at i * 0.0825, so the fourth (i = 3)
// leaves 0.2475 s after Fire.
constexpr float burstInterval = 0.0825f;
// Chances in percent that a shot is aimed; the burst of a boss uses the much lower one, so most of
// its shots go wide.
constexpr int aimedChance = 15;
constexpr int burstAimedChance = 3;
constexpr float hitSoundDelay = 0.35f;
constexpr float hitShake = 0.25f;

// The main camera rig's own position, where enemy bullets are aimed.
Vector3 RigPosition() {
    // Without a rig the aim falls back to the world origin, so callers need no null check.
    CameraBehaviour* rig = FrameworkBase::Camera();
    return rig ? rig->Transform()->position() : Vector3(0.0f);
}

}  // namespace

// --- poses ---------------------------------------------------------------------------

void HumanBehaviour::Hiding(bool option) {
    AnimatorBehaviour* animator = m_animator.Get();
    if (!animator) return;
    animator->Bool("Hiding", option);
    // Any side other than RIGHT gives 0, including the NOTHING that GetHideSide answers for a
    // human without a combine component.
    animator->Float("LeftRight", GetHideSide() == SIDE::RIGHT ? 1.0f : 0.0f);
}

void HumanBehaviour::funcHiding(Var, Var) { Hiding(true); }

bool HumanBehaviour::IsHiding() {
    AnimatorBehaviour* animator = m_animator.Get();
    return animator && animator->IsBool("Hiding");
}

void HumanBehaviour::ShootPosition(bool option) {
    AnimatorBehaviour* animator = m_animator.Get();
    if (!animator) return;
    if (option) {
        // Must come before the lines below: Hiding writes the hide side into LeftRight, and the
        // attack side then replaces it. In the other order the human would shoot while leaning to
        // its hide side.
        Hiding(true);
        // Every pose but LIE uses the standing shot, so a human without a combine component shoots
        // standing.
        animator->Bool(GetAttackPose() == POSE::LIE ? "Shot_Lie" : "Shot_Stand", true);
        animator->Float("LeftRight", GetAttackSide() == SIDE::RIGHT ? 1.0f : 0.0f);
        return;
    }
    if (animator->IsBool("Shot_Stand")) animator->Bool("Shot_Stand", false);
    if (animator->IsBool("Shot_Lie")) animator->Bool("Shot_Lie", false);
    if (!IsHiding()) Hiding(true);
    // LeftRight still holds the attack side when Hiding was already set. The delayed call writes
    // the hide side back after the human has had time to drop into cover.
    MessageQueue::ON(Callback(this, &HumanBehaviour::funcHiding), {}, {}, rehideSeconds);
}

bool HumanBehaviour::IsShootPosition() {
    AnimatorBehaviour* animator = m_animator.Get();
    return animator && (animator->IsBool("Shot_Stand") || animator->IsBool("Shot_Lie"));
}

SIDE HumanBehaviour::GetHideSide() const {
    const CombineHumanBehaviour* combine = m_combine_human_behaviour.Get();
    return combine ? combine->HideSide : SIDE::NOTHING;
}

SIDE HumanBehaviour::GetAttackSide() const {
    const CombineHumanBehaviour* combine = m_combine_human_behaviour.Get();
    return combine ? combine->AttackSide : SIDE::NOTHING;
}

POSE HumanBehaviour::GetAttackPose() const {
    const CombineHumanBehaviour* combine = m_combine_human_behaviour.Get();
    return combine ? combine->AttackPose : POSE::NOTHING;
}

void HumanBehaviour::LeftRight(float value) {
    if (AnimatorBehaviour* animator = m_animator.Get()) animator->Float("LeftRight", value);
}

void HumanBehaviour::Default() {
    if (AnimatorBehaviour* animator = m_animator.Get()) animator->Play("Idle");
}

void HumanBehaviour::Run() {
    AnimatorBehaviour* animator = m_animator.Get();
    if (!animator) return;
    // Both shot flags are cleared before Run is set, so no attack pose competes with the running
    // one. Hiding is left as it was.
    animator->Bool("Shot_Stand", false);
    animator->Bool("Shot_Lie", false);
    animator->Bool("Run", true);
    animator->ON();
}

// The mark is created 2 units above the head bone and put on the UI layer. Without a head nothing
// is created.
GameObject* HumanBehaviour::Suprise() {
    HumanoidNode* head = m_head.Get();
    if (!head) return nullptr;
    ::Transform& at = head->transform();
    ::Transform* mark = LibraryBase::Create(&at, at.position() + Vector3(0.0f, 2.0f, 0.0f), "Surprise_Effect Variant");
    if (!mark) return nullptr;
    LibraryBase::SetLayer(mark, LAYER_BASE::UI, true);
    return &mark->gameObject();
}

// --- fire ----------------------------------------------------------------------------

EnemyBulletBehaviour* HumanBehaviour::Shoot() {
    // A human without a gun shoots from 1.5 units above its own position.
    const Vector3 from = m_gun ? m_gun->transform().position() : Transform()->position() + Vector3(0.0f, 1.5f, 0.0f);
    ::Transform* made = LibraryBase::Create(nullptr, from, "EnemyBullet");
    // Null covers both a failed creation and an object without the bullet component; HitFire and
    // MissFire stop on it.
    EnemyBulletBehaviour* bullet = made ? made->gameObject().GetComponent<EnemyBulletBehaviour>() : nullptr;
    if (bullet) {
        if (SoundComponent* sound = SoundController::PistolShoot.Get()) sound->ON(0.0f);
        Trace::Line("enemy-shot %s", name().c_str());
    }
    // The firing animation plays even when no bullet was made.
    if (AnimatorBehaviour* animator = m_animator.Get()) animator->Trigger("Enemy_Shot");
    return bullet;
}

// The aim point is the camera rig plus a small offset, at most 0.1 along world x and 0.25 along y
// and z. The shooter's position is boxed as the shot leaves, so funcHit later shows the direction
// the shot came from, even if the human has moved since.
EnemyBulletBehaviour* HumanBehaviour::HitFire() {
    EnemyBulletBehaviour* bullet = Shoot();
    if (!bullet) return nullptr;
    // Drawn into separate variables because C++ does not fix the order in which call arguments are
    // evaluated; this keeps the random sequence in x, y, z order.
    const float x = LibraryBase::Random(-0.1f, 0.1f);
    const float y = LibraryBase::Random(-0.25f, 0.25f);
    const float z = LibraryBase::Random(-0.25f, 0.25f);
    bullet->ON(RigPosition() + Vector3(x, y, z));
    // Only a player looking through the scope as the shot leaves can be hurt by it.
    if (InterfaceEventListener::IsScope())
        bullet->SetCallback(Callback(this, &HumanBehaviour::funcHit), Var::Box(Transform()->position()));
    return bullet;
}

// Same path as HitFire with a wider spread of 0.5 on each axis, but with no callback, so its
// arrival never reaches funcHit.
EnemyBulletBehaviour* HumanBehaviour::MissFire() {
    EnemyBulletBehaviour* bullet = Shoot();
    if (!bullet) return nullptr;
    const float x = LibraryBase::Random(-0.5f, 0.5f);
    const float y = LibraryBase::Random(-0.5f, 0.5f);
    const float z = LibraryBase::Random(-0.5f, 0.5f);
    bullet->ON(RigPosition() + Vector3(x, y, z));
    return bullet;
}

void HumanBehaviour::Fire() {
    if (!IsLife() || !IsActive()) return;
    if (LibraryBase::Random(aimedChance)) HitFire();
    else MissFire();
    // The editor data's boss mark counts here too, not just the `boss` field.
    if (!IsBoss(true)) return;
    const int burst = LibraryBase::Random(5, 10);
    for (int i = 0; i < burst; ++i) {
        // Each burst shot rolls its own chance now, when it is queued, not when it leaves. The
        // first has a delay of 0 and comes on top of the single shot above.
        const Callback shot = LibraryBase::Random(burstAimedChance) ? Callback(this, &HumanBehaviour::funcHitFire)
                                                                    : Callback(this, &HumanBehaviour::funcMissFire);
        MessageQueue::ON(shot, {}, {}, static_cast<float>(i) * burstInterval);
    }
}

// The conditions of Fire are tested again on delivery, because the human may have died or been
// deactivated while the shot waited in the queue.
void HumanBehaviour::funcHitFire(Var, Var) {
    if (IsAlive() && IsLife() && IsActive()) HitFire();
}

void HumanBehaviour::funcMissFire(Var, Var) {
    if (IsAlive() && IsLife() && IsActive()) MissFire();
}

float HumanBehaviour::EnemyAttackPoint() {
    const WildBalanceController* balance = WildBalanceController::Get();
    if (ABTest::CombatUpgrade) {
        if (!balance) return 1.0f;
        // Grows linearly with the level index: a base of 2 and a step of 0.5 give 4 at index 4.
        // Without a controller the upgrade variant uses 1.
        return balance->DefaultEmenyAttackPoint +
               balance->EnemyAttackPointUp * static_cast<float>(GameBehaviour::GetLevelIndex(true));
    }
    // Without a balance controller the plain variant's own default.
    return balance ? balance->AB2_EnemyAttackPoint : WildBalanceController().AB2_EnemyAttackPoint;
}

void HumanBehaviour::funcHit(Var wParam, Var) {
    // A shot still in flight does nothing once its shooter is dead or the failure view is up. The
    // type check keeps the As call below valid.
    if (!wParam.Is<Vector3>() || !IsLife() || ViewFailed::Is()) return;
    // The player's health and its bar exist only in the combat variant: elsewhere a
    // hit is felt (shake, direction, sound) but takes no health the player cannot see.
    if (ABTest::Combat) {
        const float attack = EnemyAttackPoint();
        PlayerBehaviour* player = PlayerBehaviour::Get();
        // Clamped at 0: a life of 0.2 hit for 0.3 becomes 0, not -0.1.
        if (player && attack > 0.0f) player->fLife = std::max(player->fLife - attack, 0.0f);
        if (player) InterfaceEventListener::PlayerLife(PlayerBehaviour::GetLifeNormalize());
        Trace::Line("player-hit %s life=%.2f", name().c_str(), player ? player->fLife : 0.0f);
    }
    if (CameraBehaviour* rig = FrameworkBase::Camera()) rig->Vibrate().ON(hitShake);
    if (DamageCircleController* circles = DamageCircleController::Get()) circles->ON(wParam.As<Vector3>());
    if (SoundComponent* sound = SoundController::PlayerHit.Get()) sound->ON(hitSoundDelay);
}

// --- combat --------------------------------------------------------------------------

CombatBehaviour* HumanBehaviour::OnCombat() {
    // Refusing a human that already fights prevents a second combat component or a second copy.
    if (!IsLife() || IsCombat()) return nullptr;
    if (gameObject().layer == LAYER::UNRENDER) return nullptr;
    CombatBehaviour* result = nullptr;
    // A copy without an agent of its own asks its origin's, so a running copy is also recognised
    // as running.
    HumanNavmeshBehaviour* agent = Agent(true);
    if (agent && agent->gameObject().activeInHierarchy() && agent->enabled()) {
        // A running human fights on its own object.
        result = &gameObject().AddComponent<CombatBehaviour>();
        // Cached at once so that IsCombat and Combat can answer from this field. A copy with no
        // active agent takes neither branch and the result stays null, since copies are not copied
        // again.
        m_combatbehaviour = result;
    } else if (IsOrigin()) {
        result = CombatDupulication();
    }
    InterfaceEventListener::PlayerLife(true);
    return result;
}

CombatBehaviour* HumanBehaviour::CombatDupulication() {
    // Just an origin may be copied, which keeps the chain one level deep: a copy's origin is never
    // itself a copy made here.
    if (BulletBehaviour::Is() || !IsOrigin()) return nullptr;
    ::Transform& self = *Transform();
    // Copied while this human is still active, so the copy's components are made at once.
    ::Transform* made =
        LibraryBase::Create(nullptr, self.position(), self.rotation(), self.lossyScale(), &gameObject());
    // Nothing on this human has changed up to here, so a failed creation leaves it active and
    // unreplaced.
    if (!made) return nullptr;
    GameObject& copy = made->gameObject();
    HumanBehaviour* copied = copy.GetComponentInChildren<HumanBehaviour>(true);
    if (copied) {
        // From here IsOrigin is false on the copy. The life values must be in place before
        // LifeUpdate, which fills the bar from them.
        copied->m_origin_humanbehaviour = this;
        copied->fLife = fLife;
        copied->fLifeMax = fLifeMax;
        copied->LifeUpdate();
        // A bar that is showing goes on with its remaining time on the copy; activation alone
        // would start the full time again.
        if (HumanLifeBehaviour* bar = GetLifebar(); bar && bar->gameObject().activeInHierarchy())
            copied->LifeBar(true, bar->GetInactiveTime());
    }
    CombatBehaviour& fighter = copy.AddComponent<CombatBehaviour>();
    // The origin also points at the copy's fighter, so asking the origin for its combat finds the
    // fight that runs in its place.
    m_combatbehaviour = &fighter;
    // The copy takes over the attack pattern's settings from this human, provided both have a
    // pattern.
    if (copied)
        if (PatternBehaviour* source = Pattern())
            if (PatternBehaviour* target = copied->Pattern()) target->CopyPropertys(source);
    m_duplication = &copy;
    // The copy is shown before this human is hidden. The origin is deactivated, not destroyed, so
    // the copy's link to it stays usable.
    copy.SetActive(true);
    gameObject().SetActive(false);
    return &fighter;
}
