/*
 * Turns touches into aiming, shots and the return to play between shots. ONTOUCHDOWN checks the
 * stage, starts the zoom and marks the touch as its own; ONDRAG sets a goal rotation that Tick
 * brings the pivot to; ONTOUCHUP calls Shot when the scope is up. Later steps go through
 * MessageQueue to the func methods, and a new press cancels the pending return and zoom restore.
 * funcPlayActive brings back the HUD, rifle and zoom and can queue funcClearCheck, which tests for
 * a win.
 */
#include "stage/aim/PlayerController.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/Framework.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/HumanoidNode.h"
#include "framework/components/SoundBehaviour.h"
#include "framework/components/SoundComponent.h"
#include "framework/components/UserInterface.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/CSound.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/Analytics.h"
#include "framework/services/Config.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ScreenInterface.h"
#include "meta/ads/FSFController.h"
#include "meta/ads/RVBalloonBehaviour.h"
#include "meta/missions/DailyMission.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "meta/shop/ViewShop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/aim/HintController.h"
#include "stage/aim/ShootAlert.h"
#include "stage/aim/ScopeFloating.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/WantedBehaviour.h"
#include "stage/level/BulletMaterialBehaviour.h"
#include "stage/level/FerrisWheel_Rotation.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/StageScene.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/CombatController.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "stage/targets/WildBalanceController.h"
#include "stage/weapons/BulletBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using HUD = InterfaceEventListener;

// Registers a callback that empties This, since a static reference would otherwise keep its value
// from one run to the next in the same process.
const bool reset = RunReset::Register([] { PlayerController::This.Reset(); });

// Whether a tournament's stage already answers its success test.
bool TournamentWon(StageBehaviour& stage) { return CGame::IsTournament() && stage.IsSuccess(); }

// The camera rig's own move runs (its translate tween).
bool RigMoving(const CameraBehaviour& rig) { return rig.m_translate && rig.m_translate->IsAction(); }

// Searches from the collider's object up through its parents, so a collider on a limb finds the
// behaviour on the body above it. A hit without a collider, such as the default RaycastHit after a
// miss, gives null, so callers need no test of their own.
template <class T>
T* InParents(const RaycastHit& hit) {
    const Collider* collider = hit.collider.Get();
    return collider ? collider->gameObject().GetComponentInParent<T>() : nullptr;
}

void AdvanceMission(DAILY_MISSION mission) { DailyMission::Complete(mission); }

}  // namespace

// --- creation and start ---------------------------------------------------------

void PlayerController::OnCreated() {
    This = this;
    TouchBehaviour::OnCreated();
    m_bgsound = gameObject().GetComponentInChildren<BgsoundBehaviour>(true);
}

void PlayerController::OnDestroyed() {
    TouchBehaviour::OnDestroyed();
    // Clears the reference only while it is still this controller's own. If a second controller
    // was created first, its OnCreated has already replaced This, and that reference must stay.
    if (This.Get() == this) This.Reset();
}

void PlayerController::OnBegin() {
    if (BgsoundBehaviour* music = m_bgsound.Get()) {
        if (Config::IsBgsound()) music->Play();
        else music->Pause();
    }
    // The component starts disabled; ON enables it when a drag gives Tick a goal.
    Enable(false);
}

void PlayerController::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

// --- queries ----------------------------------------------------------------------

float PlayerController::GetShootSince() {
    // This is a point in Time::time, not a duration: the moment of the last accepted press made
    // with the scope down, or 0 without a controller.
    const PlayerController* controller = This.Get();
    return controller ? controller->fShootSince : 0.0f;
}

float PlayerController::GetStageClearDelay() {
    const PlayerController* controller = This.Get();
    return controller ? controller->fStageClearDelay : 0.0f;
}

void PlayerController::Reset() {
    if (PlayerController* controller = This.Get()) controller->pre_rotation = Rotation::Identity();
}

// Here min is the zoomed-in end and max the wide one: an aiming press tweens to min and
// funcCameraRotationRestore goes back to max. Without a stage the range is 18 to 60.
RangeFloat PlayerController::GetRangeZoom() const {
    const StageBehaviour* stage = StageBehaviour::Get();
    return stage ? stage->GetRangeZoom() : RangeFloat(18.0f, 60.0f);
}

::Transform* PlayerController::GetPivotTransform() const { return GameCamera::GetPivot(); }

// Gives the first entry of the canvas hits. Without a canvas it gives null, which ONTOUCHDOWN
// reads as no interface element in the way.
GameObject* PlayerController::Pick(Vector2 point) const {
    CanvasBehaviour* canvasBehaviour = MainUI::Canvas();
    const Canvas* canvas = canvasBehaviour ? canvasBehaviour->Canvas() : nullptr;
    if (!canvas) return nullptr;
    std::vector<UiRaycastHit> hits;
    UiRaycast::CanvasHits(*canvas, point, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool PlayerController::IsFocus(const std::shared_ptr<tagTouch>& touch) const {
    // A touch carries a boxed reference to the object that took it, and ONTOUCHDOWN puts this
    // controller there. The box needs a non-const Object, hence the const_cast.
    return touch && touch->Is(Var::Box(Ref<Object>(const_cast<PlayerController*>(this))));
}

// A message whose value is not a float is ignored, so an int would not set the near plane.
void PlayerController::funcSetCameraNear(Var wParam, Var) {
    if (!wParam.Is<float>()) return;
    if (Camera* camera = Camera::main()) camera->nearClipPlane = wParam.As<float>();
}

void PlayerController::funcTimeRestore(Var, Var) { Time::timeScale = 1.0f; }

// --- touch down -------------------------------------------------------------------

bool PlayerController::CanTouch(const std::shared_ptr<tagTouch>& touch, bool withViews) const {
    // Once this returns true the rig, its camera and the stage exist, and ONTOUCHDOWN and ONDRAG
    // use rig and stage without testing them. Dropping one of those checks here would expose both
    // callers to a null.
    if (!touch) return false;
    GameCamera* rig = GameCamera::This.Get();
    const Camera* camera = rig ? rig->CameraBehaviour::Get() : nullptr;
    if (!camera || !camera->enabled()) return false;
    // A press asks for this test and a drag does not, so a drag already under way is not cut off
    // by one of these views.
    if (withViews && (ViewShop::Is() || RouletteReward::Is() || WeeklyReward::Is() || OfflineReward::Is())) return false;
    const StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || stage->Since() < 1.0f) return false;
    // In the wild variant the current take has its own pause of one second besides the stage's: a
    // take active since 20.0 accepts touches from 21.0 on. Without a current take no touch is
    // accepted.
    if (CGame::IsWild()) {
        const TakeController* takes = TakeController::Get();
        const TakeBehaviour* take = takes ? takes->Current() : nullptr;
        if (!take || Time::time - take->fActiveSince < 1.0f) return false;
    }
    return true;
}

// Refuses first, then stops what is left of the previous shot, then turns, zooms and places the
// rifle. A null touch is ruled out before the comparison with pressTaken, because an expired weak
// reference locks to null and would equal it.
bool PlayerController::ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>& touch) {
    // One press reaches the controller twice: first from the HUD's shoot-start element
    // (a UI event), then from the touch pump, which clears the touch's focus before it
    // offers the press. The press already taken in this frame is taken once.
    if (touch && pressTaken.lock() == touch && pressFrame == Time::frameCount) {
        touch->Set(Var::Box(Ref<Object>(this)), point);
        return true;
    }
    if (!CanTouch(touch, true)) return false;
    GameCamera* rig = GameCamera::This.Get();
    StageBehaviour* stage = StageBehaviour::Get();
    // IsAction(false) leaves the zoom out of the test, so a press during a zoom tween still
    // counts, while one during a move of the pivot or the rig is dropped. A second finger is
    // refused.
    if (rig->IsAction(false) || touch != TouchInterface::First() || stage->IsSuccess() || HUD::IsSuccess()) return false;
    const bool scope = HUD::IsScope();
    // With the scope down, a press that the framework counts as an interface touch passes only if
    // shootStart is already up.
    if (!scope && Framework::IsUITouch() && !shootStart) return false;
    if (CGame::IsWild() && !stage->isStart) return false;
    if (Pick(point) || HUD::IsFailed() || !stage->AllowAim()) return false;

    // Accepted.
    if (!ABTest::KvSnife) shootStart = true;
    // Outside the KvSnife variant shootStart has just been raised, so this can refuse only within
    // it, when the stage does not allow exploring either.
    if (!stage->allowExplore && !shootStart) return false;
    // The turn begun by an earlier press is stopped before a new one starts; otherwise it could go
    // on pulling the camera toward the old point.
    if (RotationBehaviour* turn = m_rotationbehaviour.Get()) turn->OFF();
    m_rotationbehaviour.Reset();
    // Both messages may still be waiting from the last shot. If they ran now, they would zoom out
    // and bring back the between-shots screen in the middle of the new aim.
    MessageQueue::Cancel(Callback(this, &PlayerController::funcCameraRotationRestore));
    MessageQueue::Cancel(Callback(this, &PlayerController::funcPlayActive));
    Enable(false);
    if (WantedBehaviour::Is()) LibraryBase::Destroy(&WantedBehaviour::This->gameObject());

    CameraBehaviour* main = FrameworkBase::Camera();
    // Gets a value only if the ray meets the stage's boundary. Otherwise, as with the scope
    // already up, it stays empty and the rifle is placed by the camera's present rotation.
    std::optional<Quaternion> aim;
    if (!ABTest::KvSnife && !scope && main) {
        const float reach = main->Distance();
        ::Ray ray = main->GetRay(point);
        RaycastHit hit;
        // This first cast, along the unchanged touch, serves only to get the distance for the
        // minigame floor below; a miss counts as 0.
        const float distance = CentreRay::Cast(ray, reach, hit) ? hit.distance : 0.0f;
        if (!CGame::IsHardLevel()) {
            // The aim starts no lower than a floor, so that a thumb near the bottom of
            // the screen does not aim into the ground in front of the player.
            const float height = ScreenInterface::Height();
            const float rate = ScreenInterface::GetScreenRate();
            // Example with a height of 1000: a rate of 0.5 gives a floor of 500, or 750 in a
            // minigame. A rate of 0.8 gives 225, while a minigame gets 500 less 25 per unit of
            // distance, so 350 at 6 and never less than 300, reached at 8. A rate between 1.0 and
            // 1.5 has no floor.
            float floor = 0.0f;
            if (rate > 1.0f && rate < 1.5f) floor = 0.0f;
            else if (rate < 0.65f) floor = height * (stage->IsMinigame() ? 0.75f : 0.5f);
            else floor = stage->IsMinigame() ? height * 0.5f - std::min(25.0f * distance, 200.0f) : height * 0.225f;
            // Only the height is raised; the sideways position stays under the finger.
            ray = main->GetRay(Vector2(point.x, std::max(point.y, floor)));
        }
        // The boundary has precedence: the camera then turns over one second and the final
        // rotation is kept in aim. Without a boundary hit, a target or field collider makes the
        // camera look there at once, with no tween and no aim value.
        RaycastHit onBoundary;
        if (const Collider* boundary = StageBehaviour::Boundary(); boundary && boundary->Raycast(ray, onBoundary, reach)) {
            aim = TouchStart(onBoundary.point, 1.0f);
        } else if (CentreRay::Cast(ray, reach, hit)) {
            if (::Transform* raw = main->GetRawCameraTransform()) raw->LookAt(hit.point, Vector3(0.0f, 1.0f, 0.0f));
        }
    }
    // Not renewed by a press with the scope up, so the time runs from the start of the aim.
    if (!scope) fShootSince = Time::time;
    // Marks the touch as this controller's. Without it IsFocus fails and the drag and release of
    // this press do nothing here.
    touch->Set(Var::Box(Ref<Object>(this)), point);
    pressTaken = touch;
    pressFrame = Time::frameCount;

    if (shootStart) {
        if (!(stage->IsBossLevel() && WantedBehaviour::Is())) HUD::ShootCancel(true);
        if (main) main->FieldOfView().ON(GetRangeZoom().min, 1.0f);
        HUD::SnipeScope(false);
    } else if (!scope && !HUD::IsTapToPlay() && main && !main->FieldOfView().IsInAction() && !RigMoving(*main) &&
               !PlayerBehaviour::IsMinigun()) {
        // Reached only in the KvSnife variant with shootStart down, and only while neither a zoom
        // nor a rig move is running.
        HUD::SnipeScope2();
    }

    PlayerBehaviour* rifle = PlayerBehaviour::Get();
    if (shootStart && rifle) {
        // The scope is queued and not called directly, so the rest of this method runs before it
        // comes up.
        if (HUD* hud = HUD::This.Get()) MessageQueue::ON(Callback(hud, &HUD::funcScope), {}, {}, 0.001f);
        MessageQueue::ON(Callback(rifle, &PlayerBehaviour::funcInactive), {}, {}, fWeaponInactiveDelayInScope);
        ::Transform& rig_ = rifle->transform();
        if (ABTest::KvSnife) {
            if (const ::Transform* place = rig->m_weaponPosition.Get()) {
                rig_.SetPosition(place->position());
                rig_.SetRotation(place->rotation());
            }
        } else if (::Transform* raw = main ? main->GetRawCameraTransform() : nullptr) {
            // Place the rig as if the camera already looked where the aim turns it.
            // Without an aim rotation the rig keeps to the camera's present view.
            const Quaternion before = raw->localRotation;
            ::Transform* parent = rig_.parent();
            // Hangs the rifle under the camera without moving it in the world. The next line then
            // turns the camera and carries the rifle round with it.
            rig_.SetParent(raw, true);
            raw->localRotation = aim.value_or(before);
            // Giving the old parent back with true keeps the place the turn produced. The camera's
            // rotation is put back only after this, or the rifle would swing back with it; the
            // tween makes the real turn.
            rig_.SetParent(parent, true);
            raw->localRotation = before;
        }
        if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->OnScope();
    }
    // The zoom tween set above already counts, because the scope test reads the tween's target: a
    // minimum of 18 is below 40. It is asked before PlayStart, which may take the tap-to-play
    // prompt down, so the press that starts the level does not report aiming.
    if (!HUD::IsTapToPlay() && rig->IsScope()) stage->OnAiming(shootStart);
    PlayStart(shootStart);
    return true;
}

// Turns the camera to the point for a moment just to read the local rotation, puts it back, and
// lets the tween make the visible turn. The result is the final rotation, returned even when there
// is no RotationBehaviour to run the tween; without a raw camera it is identity.
Quaternion PlayerController::TouchStart(Vector3 point, float transit) {
    CameraBehaviour* main = FrameworkBase::Camera();
    ::Transform* raw = main ? main->GetRawCameraTransform() : nullptr;
    if (!raw) return Rotation::Identity();
    const Quaternion before = raw->localRotation;
    raw->LookAt(point, Vector3(0.0f, 1.0f, 0.0f));
    const Quaternion rotation = raw->localRotation;
    raw->localRotation = before;
    // Kept so that the next press can stop this turn.
    m_rotationbehaviour = raw->gameObject().GetComponent<RotationBehaviour>();
    if (RotationBehaviour* turn = m_rotationbehaviour.Get()) turn->ON(rotation, transit);
    return rotation;
}

// Runs on each accepted press, not just the first of a level, and switches the HUD from its menu
// state to play. Parts meant for the first tap are guarded by the prompt's own state.
void PlayerController::PlayStart(bool PlayerInactive) {
    StageBehaviour* stage = StageBehaviour::Get();
    if (GameObject* surprise = suprise.Get()) LibraryBase::Destroy(surprise);
    HUD::Config(false);
    const bool minigame = stage && stage->IsMinigame();
    if (minigame) {
        HUD::Bullet(true);
        HUD::Score(true);
    }
    // The level's first tap reports its start, once per stage index.
    if (HUD::IsTapToPlay() && (CGame::IsNormal() || CGame::IsMinigame()) &&
        GameBehaviour::preLevelIndex != GameBehaviour::GetStageIndex(false))
        Analytics::Event(ANALYTICS_EVENT::START);
    // Must come after the start event above, which asks whether the prompt is still up. In the
    // Helicopter variant the prompt stays here and goes further down only if AllowIntro() is
    // false.
    if (const GameObject* prompt = HUD::GetTapToPlay(); prompt && prompt->activeSelf()) {
        if (stage) stage->Enable(true);
        if (!ABTest::Helicopter) HUD::TapToPlay(false);
    }
    HUD::BossLevel(false);
    HUD::PlayView(true);
    HUD::Main(false);
    HUD::Minigame(false);
    HUD::Alert(false);
    HUD::Home(stage && !minigame);
    HUD::Gold(false);
    if (stage && !minigame) {
        if (!CGame::IsWild()) {
            HUD::TargetInfo();
            HUD::TargetInfo(true);
        }
        if (!ABTest::Wild) HUD::SetTargets(!CGame::IsScavenger());
    }
    PlayerBehaviour* rifle = PlayerBehaviour::Get();
    if (PlayerInactive && rifle) rifle->Inactive();
    if (stage && stage->IsBossLevel() && !WantedBehaviour::Is())
        if (PreviewBehaviour* preview = HUD::Preview()) preview->gameObject().SetActive(true);
    // Only a press with shootStart up shows the night blend; Fire and funcPlayActive hide it
    // again.
    if (StageBehaviour::IsNight() && shootStart)
        if (GameObject* blend = GameCamera::Blend()) blend->SetActive(true);
    if (!CGame::AllowIntro()) HUD::TapToPlay(false);
    PreviewBehaviour::Out();
    // Startup comes before OnStart, and both are called on each pass through this method, so
    // neither can count on being called just once.
    if (stage) stage->Startup();
    if (CGame::IsWild()) HUD::PlayerLife(PlayerBehaviour::GetLifeNormalize());
    if (stage) stage->OnStart(PlayerInactive);
}

// --- drag ---------------------------------------------------------------------------

void PlayerController::ON(Vector3 vAngle, float) {
    // Only stores the goal; Tick does the turning, at once or eased depending on the scope.
    qEnd = Rotation::Euler(vAngle);
    Enable(true);
}

// Works out new pivot angles from the finger's movement, tries them against the boundary and hands
// them to ON. It returns false even when the aim moved, so the result does not tell whether the
// drag had an effect.
bool PlayerController::ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>& touch) {
    if (!CanTouch(touch, false)) return false;
    GameCamera* rig = GameCamera::This.Get();
    StageBehaviour* stage = StageBehaviour::Get();
    // A running zoom is left out of this test and checked further down, just before the goal is
    // set.
    if (rig->IsAction(false) || HUD::IsTapToPlay()) return false;
    if (ABTest::Helicopter) {
        const GameObject* snipe = HUD::GetSnipeScreen();
        if (!snipe || !snipe->activeInHierarchy()) return false;
    }
    // On a stage with takes, dragging is off while a take action runs and as long as the take
    // index is below 2.
    if (const TakeController* takes = TakeController::Get(); takes && (TakeController::IsTakeAction() || takes->nIndex < 2))
        return false;
    CameraBehaviour* main = FrameworkBase::Camera();
    if (!stage->IsExplore() || !IsFocus(touch) || !main || main->IsAction() || HUD::IsFailed() || stage->IsSuccess())
        return false;
    // While WantedBehaviour is up the drag is swallowed, the one path here that returns true.
    if (WantedBehaviour::Is()) return true;
    ::Transform* pivot = GetPivotTransform();
    Camera* camera = main->CameraBehaviour::Get();
    if (!pivot || !camera) return false;

    // Sensitivity: slower when zoomed in, slower still near a live target.
    const float weight = fCameraMoveWeight;
    const bool scope = HUD::IsScope();
    // With the scope down this flat 35 percent of the weight is used; the curve and the slowing
    // near targets apply only in the scope.
    float sensitivity = weight * 0.35f;
    if (scope) {
        // Maps the stage's closest zoom onto the curve's input: a minimum of 5 gives 0 and one of
        // 18 gives 1.
        const float zoom = (GetRangeZoom().min - 5.0f) / 13.0f;
        sensitivity = std::clamp(weight * RangeZoomCurve.Evaluate(zoom), 0.001f, weight);
        const Vector2 centre = CentreRay::Point();
        const float size = ScreenInterface::GetScreenSize();
        // Lets a target near the crosshair slow the aim. With a size factor of 1, a target 100
        // pixels from the centre gives 0.1, which becomes about 0.25 with power 0.6 and about 0.14
        // with power 0.85. The minimum is kept, so the closest target decides.
        auto near = [&](Vector3 world, float power) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            const float away = glm::length(Vector2(screen.x, screen.y) - centre) * size / 1000.0f;
            sensitivity = std::min(sensitivity, std::pow(away, power));
        };
        if (stage->IsMinigame()) {
            for (const Ref<TargetBehaviour>& target : TargetBehaviour::Targets)
                if (TargetBehaviour* aimed = target.Get(); aimed && aimed->IsActive() && aimed->IsAim())
                    near(aimed->GetCenterPosition(), 0.85f);
        } else {
            for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
                if (HumanBehaviour* alive = human.Get(); alive && alive->IsLife()) near(alive->GetHipsPosition(), 0.6f);
        }
        // A target exactly under the crosshair gives 0, which would freeze the aim, so 0.01 is the
        // floor. std::clamp needs its low bound no higher than its high one, so the weight must be
        // at least 0.01.
        sensitivity = std::clamp(sensitivity, 0.01f, weight);
    }

    // The new angles, the pitch kept within the stage's limits.
    const float size = ScreenInterface::GetScreenSize();
    const Vector3 euler = pivot->localEulerAngles();
    const Vector2 previous = touch->point;
    // A finger moving up the screen lowers the pitch, which raises the view. The loop below brings
    // a negative pitch into the 0 to 360 form that the limits use.
    float pitch = sensitivity * (previous.y - point.y) * size + euler.x;
    while (pitch < 0.0f) pitch += 360.0f;
    const Vector2 limits = stage->vCameraAnglaLimitX;
    // Angles above 180 look up and are held by limits.x, the rest look down and are held by
    // limits.y. With limits of 330 and 20, a pitch of 10 moved by -50 becomes -40, then 320, and
    // is held at 330; one of 25 is held at 20.
    if (pitch > 180.0f && pitch < limits.x) pitch = limits.x;
    else if (pitch <= 180.0f && pitch > limits.y) pitch = limits.y;
    const float yaw = sensitivity * (point.x - previous.x) * size + euler.y;
    const Vector3 angles(pitch, yaw, euler.z);

    // The aim moves only while the centre ray stays on the stage's boundary.
    const Quaternion saved = pivot->localRotation;
    // The pivot takes the new angles only long enough to read the centre ray they would give, then
    // gets its old rotation back, so a refused drag leaves no trace in the view.
    pivot->SetLocalEulerAngles(angles);
    const ::Ray centreRay = CentreRay::Of(*main);
    pivot->localRotation = saved;
    RaycastHit onBoundary;
    const Collider* boundary = StageBehaviour::Boundary();
    // If the ray leaves the boundary or a zoom is running, the last goal stays in force and the
    // aim stops at the edge. Without a boundary collider a drag does not move the aim.
    if (boundary && boundary->Raycast(centreRay, onBoundary, main->Distance()) && !main->FieldOfView().IsAction()) {
        qEnd = Rotation::Euler(angles);
        ON(angles, 0.1f);
    }

    // Remember the target under the crosshair for a release that comes just after.
    RaycastHit hit;
    // The ray is the one at the new angles, ahead of the eased pivot, so a target is remembered
    // before the view has settled on it.
    if (CentreRay::Cast(centreRay, main->Distance(), hit) && InParents<TargetBehaviour>(hit)) {
        SnapHitInfo = hit;
        fSnapSince = Time::time;
    }
    return false;
}

void PlayerController::Tick() {
    ::Transform* pivot = GetPivotTransform();
    if (!Camera::main() || !pivot) return;
    // With the scope down the pivot jumps to the goal; only the scoped view is eased.
    if (!HUD::IsScope()) {
        pivot->localRotation = qEnd;
        return;
    }
    const StageBehaviour* stage = StageBehaviour::Get();
    // At 60 frames a second a rate of 5 covers about 8 percent of the remaining turn per frame,
    // and a rate of 10 about 17 percent.
    const float rate = stage && stage->WideSightLevel > 0 ? 10.0f : 5.0f;
    // A long frame, say half a second at rate 5, would give 2.5 and shoot past the goal; held at 1
    // it lands on it. glm::lerp also requires a factor from 0 to 1.
    const float t = std::clamp(Time::deltaTime * rate, 0.0f, 1.0f);
    // The short way round: the target's sign follows the present rotation's, so an aim
    // across the horizon or across yaw 0 does not swing through the long arc.
    const Quaternion from = pivot->localRotation;
    const Quaternion to = glm::dot(from, qEnd) < 0.0f ? -qEnd : qEnd;
    // A linear blend of two unit quaternions is shorter than unit length, so it has to be
    // normalised to stay a pure rotation.
    pivot->localRotation = glm::normalize(glm::lerp(from, to, t));
}

// --- release and the shot -----------------------------------------------------------

bool PlayerController::ONTOUCHUP(Vector2, const std::shared_ptr<tagTouch>& touch) {
    if (!touch) return false;
    GameCamera* rig = GameCamera::This.Get();
    const Camera* camera = rig ? rig->CameraBehaviour::Get() : nullptr;
    StageBehaviour* stage = StageBehaviour::Get();
    if (!camera || !camera->enabled() || !stage || stage->Since() < 1.0f) return false;

    // Lowered for any release that gets this far, whether or not the touch belongs to this
    // controller.
    shootStart = false;
    CameraBehaviour* main = FrameworkBase::Camera();
    if (::Transform* raw = main ? main->GetRawCameraTransform() : nullptr) pre_rotation = raw->localRotation;

    const bool focus = IsFocus(touch);
    const bool scope = HUD::IsScope();
    bool taken = false;
    if (focus && !HUD::IsFailed() && stage->IsAllowShooting() && scope) {
        // The release is taken without a shot while WantedBehaviour is up, and OnShoot is skipped
        // as well.
        if (WantedBehaviour::Is()) return true;
        taken = Shot();
    } else if (focus && !scope) {
        // The finger came up before the scope did. The touch counts as taken even when the
        // conditions below leave nothing to do.
        taken = true;
        const bool moving = main && (main->FieldOfView().IsAction() || RigMoving(*main));
        // While the zoom or the rig is still moving, or a tournament is already won, the snipe
        // scope is left alone. Otherwise it is asked for now and, unless the rifle is a minigun,
        // once more after a second.
        if (!TournamentWon(*stage) && !moving) {
            if (!PlayerBehaviour::IsMinigun())
                if (HUD* hud = HUD::This.Get())
                    MessageQueue::ON(Callback(hud, &HUD::funcSnipeScope1), Var::Box(true), {}, 1.0f);
            if (!PlayerBehaviour::Get() || !PlayerBehaviour::IsMinigun()) HUD::SnipeScope1(true, false);
        }
    }
    // The scope is asked again here, because Shot may have changed it since it was read above.
    if (HUD::IsScope()) OnShoot(false);
    return taken;
}

// Finds what was hit, settles a human's life, plays the hit or the miss, then fires the rifle and
// queues the return to play. A killing final shot takes another path: its effects are put off so
// that they meet the bullet that Fire sends out.
bool PlayerController::Shot() {
    StageBehaviour* stage = StageBehaviour::Get();
    GameCamera* rig = GameCamera::This.Get();
    CameraBehaviour* snipe = rig ? rig->m_snipecamera.Get() : nullptr;

    // What was hit: the sniper camera's centre ray, or a target a drag crossed just now.
    RaycastHit hit;
    const bool struck = snipe && CentreRay::Cast(*snipe, hit);
    const bool snapped = SnapHitInfo.collider && Time::time - fSnapSince < fSnapTime;
    // Discards whatever a failed cast left in hit, so that the lookups below see no collider.
    if (!struck) hit = RaycastHit{};
    const bool hitAnything = struck || snapped;
    TargetBehaviour* target = InParents<TargetBehaviour>(hit);
    // A target under the crosshair wins. The remembered one is used only when the ray found none,
    // even if the ray struck the field, and it replaces the whole hit, point and collider
    // included.
    if (!target && snapped) {
        hit = SnapHitInfo;
        target = InParents<TargetBehaviour>(hit);
    }
    // Looks at the struck collider alone and not at its parents, so a body collider of the same
    // human is no head hit.
    const bool head = hit.collider && hit.collider->GetComponent<HumanoidHead>();
    Trace::Line("shot hit=%s head=%d", target ? target->gameObject().name.c_str() : "none", head ? 1 : 0);

    // Must be worked out before any life is taken: one living target means the one just hit is the
    // last. A stage with takes must also be on its last take.
    const bool final = target && ABTest::FinishShooting && !CGame::IsTournament() && !stage->IsMinigame() &&
                       (!TakeController::This || TakeController::IsLastTake()) && TargetBehaviour::GetLifeTargets() == 1;

    // A human loses life or dies.
    bool finalKill = false;
    // A null target, or one that is not human, gives null here and skips the whole block.
    if (HumanBehaviour* human = dynamic_cast<HumanBehaviour*>(target)) {
        // A shot at a boss is treated as final even while other targets live.
        const bool isFinal = final || human->IsBoss(false);
        // A starting value for humans with a CombatBehaviour; the life sums below overwrite it
        // where they apply.
        bool killed = CGame::AllowCombat() && human->gameObject().GetComponent<CombatBehaviour>();
        if (HumanBehaviour* current = HumanBehaviour::Current()) current->Outline(false);
        if (human->IsLife()) {
            const bool wild = CGame::IsWild();
            const WildBalanceController* balance = WildBalanceController::Get();
            const float attack = wild && balance ? balance->GetPlaterAttackPoint() : 1.0f;
            // A head hit counts as a headshot only under the headshot switch and on a
            // human that is no boss; any other head hit is a body hit.
            const bool headshot = ABTest::HeadShot && head && !human->IsBoss(false);
            // A human without allowCombat falls to one hit, whatever life is left.
            if (!human->allowCombat) {
                killed = true;
            } else if (human->fLife > 0.0f) {
                // A headshot takes no life here; the block below does that, so that it is not
                // charged for a body hit as well.
                if (!headshot) {
                    human->Life(-attack, !isFinal);
                    // The final shot passes false as the second argument of Life, and a human who
                    // survives it gets LifeUpdate here; the headshot block does the same.
                    if (isFinal && human->IsLife()) human->LifeUpdate();
                }
                // Only provisional for a headshot, since its life is taken further down.
                killed = human->fLife <= 0.0f;
                if (wild) human->LifeBar(true, 2.0f);
            }
            if (headshot) {
                if (wild && balance) {
                    // In the wild variant a headshot costs twice the attack, so 3 for an attack of
                    // 1.5, and a human with more life survives it. Without allowCombat the whole
                    // remaining life is taken.
                    human->Life(-(human->allowCombat ? 2.0f * attack : human->fLife), !isFinal);
                    killed = !human->IsLife();
                } else {
                    // Outside the wild variant a headshot always kills.
                    human->Life(-1.0f, !isFinal);
                    killed = true;
                }
                if (isFinal && human->IsLife()) human->LifeUpdate();
                // On a final kill the praise waits two seconds, so it appears with the delayed hit
                // and not while the bullet is still on its way. In the wild variant a human with
                // life left brings up none.
                if (isFinal && killed) {
                    MessageQueue::ON(Callback(this, &PlayerController::funcHeadshotEffect), {}, {}, 2.0f);
                } else if (!(wild && human->fLife > 0.0f)) {
                    MainUI::Create("HeadShot");
                }
                // Comes after LifeBar(true) above, which the wild variant may just have called for
                // the same human.
                if (killed) human->LifeBar(false, -1.0f);
                AdvanceMission(DAILY_MISSION::HEADSHOT);
                stage->OnHeadshot();
                if (HumanNavmeshBehaviour* agent = human->Agent(true)) agent->OFF();
            }
            // Outside combat funcDead runs for a living human even when killed is false; in combat
            // it takes a kill.
            if (killed || !(ABTest::Combat && CGame::AllowCombat())) {
                // The bullet leaves after 0.15 seconds and flies for 2.0, so it arrives at 2.15,
                // when the death runs. These three numbers have to change together.
                if (killed && isFinal)
                    MessageQueue::ON(Callback(human, &HumanBehaviour::funcDead), Var::Box(hit), Var::Box(false), 2.15f);
                else
                    human->funcDead(Var::Box(hit), {});
                // The agent is stopped now even when the death is put off, so the human does not
                // walk away from the point the bullet flies to.
                if (HumanNavmeshBehaviour* agent = human->Agent(true)) {
                    if (isFinal) agent->Enable(false);
                    agent->OFF();
                }
            }
            if (CGame::IsTournament()) AdvanceMission(DAILY_MISSION::TOURNAMENT_HIT);
            AdvanceMission(DAILY_MISSION::TARGET_HIT);
            if (PlayerBehaviour* rifle = PlayerBehaviour::Get()) rifle->OnHit();
            stage->OnHit();
        } else {
            // A human already dead only bleeds; no life, mission or stage hit is counted.
            human->Blood();
        }
        finalKill = isFinal && killed;
        if (GameObject* surprise = suprise.Get()) LibraryBase::Destroy(surprise);
        // Any hit on a human restarts the idle count, one on a dead human too.
        HintController::Reset();
    }

    CameraBehaviour* main = FrameworkBase::Camera();
    // A shot that struck something other than a target offers the hint only if
    // TessellonEventListener::Allow() holds or in the editor; a shot that struck nothing offers it
    // without that condition.
    auto offerHint = [&](bool needsVideo) {
        if (stage->IsMinigame() || !stage->AllowHint()) return;
        if (!needsVideo || TessellonEventListener::Allow() || Platform::IsEditor()) HUD::Hint(true);
    };
    if (target) {
        // The flight time of 2.0 is passed as a float because funcFire otherwise takes 1.
        if (finalKill) MessageQueue::ON(Callback(this, &PlayerController::funcFire), Var::Box(hit), Var::Box(2.0f), 0.15f);
        if (Config::IsVibrate()) Platform::Vibrate(0.1f);
        if (finalKill) {
            // For a final kill the impact waits for the bullet, whereas other hits call funcHit at
            // once.
            MessageQueue::ON(Callback(this, &PlayerController::funcHit), Var::Box(Ref<Object>(target)), Var::Box(hit), 2.0f);
            target->OnPuase();
            // The hit point is fixed at this moment, so the wheels stop to keep what they carry
            // from turning away from it during the flight.
            for (FerrisWheel_Rotation* wheel : GameObject::FindObjectsOfType<FerrisWheel_Rotation>()) wheel->SetEnabled(false);
        } else {
            funcHit(Var::Box(Ref<Object>(target)), Var::Box(hit));
        }
    } else if (hitAnything && stage->IsAllowShooting()) {
        // Something without a TargetBehaviour was struck; if an animator sits above the collider,
        // it plays its own hit animation.
        if (AnimatorBehaviour* animator = InParents<AnimatorBehaviour>(hit)) animator->Trigger(animator->HitAnimationName);
        offerHint(true);
        Sound::ON(std::string("Sounds/Fail"), 1.0f);
        // A surface with its own sample effect uses that, and the rest share the common impact.
        const BulletMaterialBehaviour* surface = InParents<BulletMaterialBehaviour>(hit);
        if (surface && surface->sample) EffectBase::ON(hit.point, surface->sample.Get());
        else EffectBase::ON(hit.point, "Impact");
        if (Config::IsVibrate()) Platform::Vibrate();
    } else if (!hitAnything && stage->IsAllowShooting()) {
        EffectBase::ON(hit.point, "Impact");
        offerHint(false);
        Sound::ON(std::string("Sounds/Fail"), 1.0f);
        if (main) main->Vibrate().ON(0.5f);
        if (Config::IsVibrate()) Platform::Vibrate();
    }
    // This call without arguments is made at once for every target, on top of the one with the hit
    // that funcHit makes, which on a final kill follows two seconds later.
    if (target) target->OnHit();
    else if (RVBalloonBehaviour* balloon = InParents<RVBalloonBehaviour>(hit)) balloon->Hit();

    // Comes before the bullet counters below, which read PlayerBehaviour::Lifes().
    Shoot();
    if (ABTest::Combat && CGame::AllowCombat())
        if (CombatController* combat = CombatController::Get()) combat->OnHit(hit.point);
    // A target hit gets through even if the stage no longer allows shooting.
    if (target || stage->IsAllowShooting()) {
        // Every fired shot is heard; the final shot's heavier sound comes with its bullet.
        if (SoundComponent* sound = SoundController::Fire.Get()) sound->ON();
        stage->Fire();
        if (CGame::IsNormal() || CGame::IsHardLevel()) HUD::Bullets(PlayerBehaviour::Lifes(), true);
        else if (stage->IsMinigame()) HUD::SetBullets2(PlayerBehaviour::Lifes());
        HUD::TargetInfo();
        HUD::ShootCancel(false);
        if (HUD* hud = HUD::This.Get()) MessageQueue::ON(Callback(hud, &HUD::funcAlert), Var::Box(false), {}, 2.0f);
        // Fire queues its own return after a final kill, timed to the bullet, so none is queued
        // here. A return already waiting is not doubled.
        const Callback playActive(this, &PlayerController::funcPlayActive);
        if (!finalKill && !MessageQueue::Is(playActive)) MessageQueue::ON(playActive, Var::Box(true), {}, 0.5f);
        if (TakeController::This) TakeController::OnHit();
        if (::Transform* raw = main ? main->GetRawCameraTransform() : nullptr) raw->gameObject().AddComponent<ScopeFloating>();
        // The counterpart is the funcSet message with true that funcPlayActive queues.
        UserInterface::active = false;
        Enable(false);
    }
    AdvanceMission(DAILY_MISSION::SHOOT);
    // A minigun keeps its view; any other weapon asks for the snipe scope again after half a
    // second.
    if (!PlayerBehaviour::IsMinigun()) {
        if (HUD* hud = HUD::This.Get()) {
            MessageQueue::ON(Callback(hud, &HUD::funcSnipeScope1), Var::Box(true), {}, 0.5f);
            if (CGame::IsScavenger() && CGame::IsGenericLevel())
                MessageQueue::ON(Callback(hud, &HUD::funcItems), {}, {}, 0.5f);
        }
    }
    return true;
}

void PlayerController::Shoot() {
    if (PlayerBehaviour* rifle = PlayerBehaviour::Get()) rifle->Shoot();
}

void PlayerController::OnShoot(bool) {
    // In the RVBalloon variant the pacer is not triggered by releases.
    if (ABTest::RVBalloon) return;
    if (FSFController* pacer = FSFController::Get()) pacer->OnTrigger(false);
}

// Sends out the bullet of the final kill and queues what comes after it. Shot queues no return in
// that case, so each way out of this method must queue one.
void PlayerController::Fire(Vector3 point, float transit) {
    WeaponBehaviour* weapon = PlayerBehaviour::Weapon();
    std::optional<Vector3> start;
    if (CGame::IsWild()) {
        // The wild variant starts the bullet one unit above the sniper camera; otherwise it starts
        // two units in front of the weapon.
        if (CameraBehaviour* snipe = GameCamera::GetSnipeCamera()) start = snipe->GetPosition() + Vector3(0.0f, 1.0f, 0.0f);
    } else if (weapon) {
        start = weapon->transform().position() + weapon->transform().forward() * 2.0f;
    }
    if (start)
        if (::Transform* made = LibraryBase::Create(*start, "Bullet"))
            m_bulletbehaviour = made->gameObject().GetComponent<BulletBehaviour>();
    BulletBehaviour* bullet = m_bulletbehaviour.Get();
    // With no bullet to follow, play resumes after a second and does not stay stuck.
    if (!bullet) {
        MessageQueue::ON(Callback(this, &PlayerController::funcPlayActive), Var::Box(true), {}, 1.0f);
        return;
    }
    bullet->ON(point, transit);
    if (weapon) bullet->transform().SetRotation(weapon->transform().rotation());
    // With Shot's flight time of 2.0 the return comes 3 seconds after this call, a second after
    // the bullet arrives. The Helicopter variant goes to its out-take at the moment of arrival
    // instead.
    if (ABTest::Helicopter) MessageQueue::ON(Callback(this, &PlayerController::funcOutTake), Var::Box(true), {}, transit);
    else MessageQueue::ON(Callback(this, &PlayerController::funcPlayActive), Var::Box(true), {}, transit + 1.0f);
    if (StageBehaviour::IsNight())
        if (GameObject* blend = GameCamera::Blend()) blend->SetActive(false);
    // The player's figure is hidden for the bullet's flight.
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->gameObject().SetActive(false);
    if (TakeController::This) TakeController::AllStop();
    if (SoundComponent* sound = SoundController::FinalShoot.Get()) sound->ON();
}

// A message without a RaycastHit is dropped; a missing or non-float flight time counts as one
// second.
void PlayerController::funcFire(Var wParam, Var lParam) {
    if (!wParam.Is<RaycastHit>()) return;
    Fire(wParam.As<RaycastHit>().point, lParam.Is<float>() ? lParam.As<float>() : 1.0f);
}

// Called directly for an ordinary hit and through the queue for a final kill, so both values are
// checked again before use.
void PlayerController::funcHit(Var wParam, Var lParam) {
    TargetBehaviour* target = wParam.Is<Ref<TargetBehaviour>>() ? wParam.As<Ref<TargetBehaviour>>().Get() : nullptr;
    if (!target || !lParam.Is<RaycastHit>()) return;
    const RaycastHit hit = lParam.As<RaycastHit>();
    EffectBase::ON(hit.point, "Impact");
    target->OnHit(hit);
}

void PlayerController::funcHeadshotEffect(Var, Var) { MainUI::Create("HeadShot"); }

// Ends a level in the Helicopter variant once the bullet has arrived. Both calls to the return
// pass false for the clear check, so this path leads to the reward view through funcOutTakeEnd,
// four seconds later, and not through a win found here.
void PlayerController::funcOutTake(Var, Var) {
    StageScene::OutTake();
    MessageQueue::ON(Callback(this, &PlayerController::funcOutTakeEnd), Var::Box(true), {}, 4.0f);
    HUD::SnipeScreen(false);
    MessageQueue::ON(Callback(this, &PlayerController::funcPlayActive), Var::Box(false), {}, 1.0f);
    PlayActive(false, true);
    if (BulletBehaviour* bullet = m_bulletbehaviour.Get()) LibraryBase::Destroy(&bullet->gameObject());
    if (CameraBehaviour* snipe = GameCamera::GetSnipeCamera()) snipe->transform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
    if (PlayerBehaviour* rifle = PlayerBehaviour::Get()) rifle->RestoreTransform();
    // Starts the zoom restore now, over one second, because PlayActive with a bool only queues it
    // for five seconds later.
    funcCameraRotationRestore(Var::Box(1.0f), {});
}

// Hides the out-take before the reward view opens; without a scene the reward view still opens.
void PlayerController::funcOutTakeEnd(Var, Var) {
    if (StageScene* scene = StageScene::Get())
        if (GameObject* outro = scene->out_take.Get()) outro->SetActive(false);
    ViewRewardLegacy::funcON({}, {});
}

void PlayerController::funcHitAlert(Var wParam, Var) {
    TargetBehaviour* target = wParam.Is<Ref<TargetBehaviour>>() ? wParam.As<Ref<TargetBehaviour>>().Get() : nullptr;
    if (!target) return;
    static constexpr std::array<const char*, 5> kPraise = {"Great!", "Awsome!", "Nice!", "Cool!", "Perfect!"};
    // The upper bound is the size less one, 4 for five words, so the index stays inside the array.
    HUD::Alert(kPraise[static_cast<size_t>(LibraryBase::Random(0, static_cast<int>(kPraise.size()) - 1))]);
    if (ShootAlert* alert = HUD::Alert()) alert->Set(target->GetPosition());
    if (HUD* hud = HUD::This.Get()) MessageQueue::ON(Callback(hud, &HUD::funcAlert), Var::Box(false), {}, 1.0f);
}

// --- back between shots and the clear check -------------------------------------------

void PlayerController::PlayActive(bool clearCheck, bool reload) {
    // Both values are boxed as bools, so the zoom restore is put off by five seconds. It is the
    // type of the second value, not its being true, that decides this.
    if (PlayerController* controller = This.Get()) controller->funcPlayActive(Var::Box(clearCheck), Var::Box(reload));
}

void PlayerController::PlayCancel() {
    // Two empty values mean that the clear check runs and the zoom goes back at once.
    if (PlayerController* controller = This.Get()) controller->funcPlayActive({}, {});
}

void PlayerController::ClearCheck() {
    if (PlayerController* controller = This.Get()) controller->funcClearCheck({}, {});
}

// Brings play back after a shot or a cancelled aim. wParam tells whether to check for a win, with
// empty counting as yes; the type of lParam chooses when the zoom is restored. Depending on the
// take, it shows the snipe screen or moves on to the next take.
void PlayerController::funcPlayActive(Var wParam, Var lParam) {
    StageBehaviour* stage = StageBehaviour::Get();
    // The configuration button comes back only from the second stage on.
    HUD::Config(GameBehaviour::GetStageNumber(true) > 1);
    MessageQueue::ON(Callback(&UserInterface::funcSet), Var::Box(true), {}, 0.1f);

    // Outside the wild variant the between-shots return shows the snipe screen, behind
    // which no release moves on: a cleared position that is not the last is left here.
    const bool leaveTake = TakeController::This && !TakeController::IsTakeAction() && TakeController::IsTakeComplete() &&
                           !TakeController::IsLastTake() && !CGame::IsWild();
    if (leaveTake) {
        // In the stage's first second nothing moves on, and no snipe screen is shown either.
        if (stage && stage->Since() > 1.0f) TakeController::Next(true);
    } else if (!TakeController::This || TakeController::IsTakeAction() || !CGame::IsWild()) {
        // Keeps the snipe screen from covering a failure or reward view that is already open.
        if (!ViewFailed::Is() && !ViewRewardLegacy::Is()) HUD::SnipeScreen(true);
        HUD::Scope(false);
    } else if (!TakeController::IsTakeComplete()) {
        // In the wild variant a take that is not yet complete goes straight back to the snipe
        // scope.
        HUD::SnipeScreen(true);
        HUD::SnipeScope1(true, true);
        HUD::Scope(false);
    } else if (stage && stage->Since() > 1.0f) {
        TakeController::Next(true);
    }

    if (PlayerBehaviour* rifle = PlayerBehaviour::Get()) {
        // Undoes the placement that ONTOUCHDOWN gave the rifle for the scope.
        rifle->RestoreTransform();
        if (!CGame::IsWild()) rifle->Active();
    }
    // The check is queued a little later and not made here, so the rest of this method is finished
    // first.
    if (wParam.IsEmpty() || (wParam.Is<bool>() && wParam.As<bool>()))
        MessageQueue::ON(Callback(this, &PlayerController::funcClearCheck), {}, {}, 0.1f);

    CameraBehaviour* main = FrameworkBase::Camera();
    // Skipped if the view is already at its widest. A bool queues the restore for five seconds
    // later, an empty value runs it now, and any other type leaves the zoom alone.
    if (main && main->FieldOfView().Get() != GetRangeZoom().max) {
        if (lParam.Is<bool>())
            MessageQueue::ON(Callback(this, &PlayerController::funcCameraRotationRestore), Var::Box(1.5f), Var::Box(0),
                             5.0f);
        else if (lParam.IsEmpty())
            funcCameraRotationRestore(Var::Box(1.5f), {});
    }
    if (main && main->m_vibrate) main->m_vibrate->OFF();
    if (StageBehaviour::IsNight())
        if (GameObject* blend = GameCamera::Blend()) blend->SetActive(false);
    HUD::ShootCancel(false);
    if (!stage || !stage->IsMinigame()) HUD::Home(true);
    if (ABTest::Helicopter)
        if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) {
            if (!HUD::IsTapToPlay()) avatar->gameObject().SetActive(true);
            if (PlayerBehaviour::Lifes() >= 1) avatar->Hiding(true, true, false);
        }
    if (stage) stage->OnPlayerActive();
    Enable(false);
}

// Decides a win in three steps whose order matters: the stage's own success, then no rounds left,
// then the wanted human down while others live.
void PlayerController::funcClearCheck(Var, Var) {
    StageBehaviour* stage = StageBehaviour::Get();
    // A minigame also counts as won when its rounds or its seconds run out, since it has no losing
    // end here.
    const bool won = stage && (stage->IsSuccess() ||
                               (stage->IsMinigame() && (PlayerBehaviour::Lifes() < 1 || stage->fSecond <= 0.0f)));
    if (won) {
        // A level already won (a gallery cleared by its last target, then the shot's
        // own check) is not won again: one victory effect, one reward view.
        if (!HUD::IsSuccess()) HUD::Success(true);
        return;
    }
    // No rounds and no win: the displays are cleared and the method stops without declaring a
    // loss.
    if (PlayerBehaviour::Lifes() <= 0) {
        if (!CGame::AllowCombat()) HUD::TargetInfo(false);
        HUD::Bullet(false);
        return;
    }
    // The wanted human fell while bystanders live.
    const HumanBehaviour* current = HumanBehaviour::Current();
    // Tested after the rounds, so this win needs at least one round left. The const_cast is there
    // because IsLife is not a const method.
    if (current && !const_cast<HumanBehaviour*>(current)->IsLife() && HumanBehaviour::GetLifes() >= 1) {
        HUD::Success(true);
        if (PreviewBehaviour* preview = HUD::Preview()) preview->gameObject().SetActive(false);
    }
}

void PlayerController::funcCameraRotationRestore(Var wParam, Var) {
    // Without a float the time is 0. Only the field of view goes back to its wide end; no rotation
    // is changed here.
    const float time = wParam.Is<float>() ? wParam.As<float>() : 0.0f;
    if (CameraBehaviour* main = FrameworkBase::Camera()) main->FieldOfView().ON(GetRangeZoom().max, time);
}

REGISTER_COMPONENT(PlayerController, TouchBehaviour, FIELD(PlayerController, RangeZoomCurve),
                   FIELD(PlayerController, fCameraMoveWeight), FIELD(PlayerController, fStageClearDelay),
                   FIELD(PlayerController, suprise), FIELD(PlayerController, fWeaponInactiveDelayInScope));
