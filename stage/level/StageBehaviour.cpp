/*
 * Runs a level from set-up to its end. OnCreated publishes the controller and empties the target
 * registry; OnBegin then resets the HUD, closes leftover views, picks the parts that suit the mode
 * and collects the targets. Tick counts time towards the outline hint only once isStart is set,
 * which OnStart does in some modes, and OnHit puts that count back to zero. OnAiming and
 * OnPlayerActive move the avatar and the hint circle between their aiming and resting states. The
 * static methods go through Get and so act on whichever controller is published.
 */
#include "stage/level/StageBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/Framework.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/UserInterface.h"
#include "framework/data/CAssets.h"
#include "framework/data/DateStamp.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/ScaleBehaviour.h"
#include "framework/ui/Platform.h"
#include "framework/ui/StickBehaviour.h"
#include "meta/ads/FSFController.h"
#include "meta/economy/ItemBehaviour.h"
#include "meta/missions/DailyMission.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "modes/camp/CampAlert.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/DamageCircleController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/ScavengerTargetCounter.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "stage/level/LAYER.h"
#include "stage/level/LossTimeController.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/powerups/BombardBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"
#include "studio/ui/LogoScreen.h"

#include <ctime>

namespace {

// The constant exists for its initializer, which registers the reset before the game runs, so a
// new run does not start with the controller of the last one.
const bool reset = RunReset::Register([] { StageBehaviour::This.Reset(); });

// Tweens the hint circle to a scale, when the circle exists and carries a scale tween.
void ScaleHintCircle(Vector3 scale, bool onlyWhenActive) {
    // OnAiming passes true and leaves a hidden circle alone; OnPlayerActive passes false, so the
    // return to the small scale is requested even for a hidden one.
    StickBehaviour* circle = InterfaceEventListener::GetHintCircle();
    if (!circle || (onlyWhenActive && !circle->IsActive())) return;
    if (ScaleBehaviour* tween = circle->gameObject().GetComponent<ScaleBehaviour>()) tween->ON(scale, 0.15f);
}

// The list holds references that can outlive their humans, so each one is checked before use.
void OutlineHumans(bool option) {
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (HumanBehaviour* alive = human.Get()) alive->Outline(option);
}

}  // namespace

StageBehaviour* StageBehaviour::Get() {
    // A miss is not remembered: while the scene has no controller, each call searches again and
    // answers null, which callers must expect.
    if (!This) This = GameObject::FindObjectOfType<StageBehaviour>();
    return This.Get();
}

// --- life cycle -------------------------------------------------------------

void StageBehaviour::OnCreated() {
    // Published ahead of the base set-up, so that anything reached from there through Get finds
    // this controller and not the previous level's.
    This = this;
    FrameworkBehaviour::OnCreated();
    // The registry is static and outlasts a scene. It is emptied at creation because the new
    // targets join at their first frame; clearing it later could drop some that had already
    // joined.
    TargetBehaviour::Targets.clear();
    LAYER::CheckShotLayers();
    DailyMissionCheck();
    if (ApplicationBehaviour::IsStartup()) ViewRewardLegacy::Preload();
    // Replaces the field's default of 60 seconds, so a value set on the field before creation does
    // not last.
    fOutlineActiveTime = static_cast<float>(ABTest::HintTimer);
    InterfaceEventListener::TapToPlay(true);
    fSince = Time::time;
}

void StageBehaviour::DailyMissionCheck() {
    // A missing stamp counts as a new day, so the first run draws its missions here. With a stamp
    // from day 45, a check on day 45 returns early and one on day 46 draws again.
    const std::optional<std::time_t> stamp =
        DateStamp::Stored("DailyMission.Time", "drawing new daily missions");
    // Only the day of the year counts, as the missions always have.
    if (stamp && DateStamp::DayOfYear(*stamp) == DateStamp::DayOfYear(Clock::Now())) return;
    // Without the new stamp the next level of the same day would reset the missions again, and
    // with them the player's progress.
    DateStamp::Stamp("DailyMission.Time");
    DailyMission::Reset();
}

void StageBehaviour::OnBegin() {
    using HUD = InterfaceEventListener;
    const int S = GameBehaviour::GetStageNumber(false);
    const int C = GameBehaviour::GetCombineLevelNumber(false);
    const int wrappedC = GameBehaviour::GetCombineLevelNumber(true);

    Resources::UnloadUnusedAssets();
    PlayerController::Reset();
    if (ApplicationBehaviour* application = app.Get())
        if (CAssets* assets = application->Assets.Get()) PlayerBehaviour::Equip(assets->GetCurrentRifle());
    if (!ABTest::Wild) HUD::SetEnemies(static_cast<int>(HumanBehaviour::Humans.size()));
    if (!TakeController::This) InactiveCharacterDestroy();

    // Views left open by the previous level.
    ViewRewardLegacy::CloseLegacy();
    ViewTournamentLeaderBoard::Close();
    ViewTournamentFinish::OFF();
    ViewRewardPickup::OFF();
    ViewFailed::OFF();

    // These are defaults, and later calls overrule them, so the order matters. At S = 1 Status and
    // Config go off here, yet an ordinary level that is not a scavenger one turns both on again in
    // its mode branch below.
    HUD::Main(true);
    HUD::Status(S > 1);
    HUD::Config(S > 1);
    HUD::TournamentStatus(false);
    HUD::Hint(false);
    HUD::Bullet(false);
    HUD::Success(false);
    HUD::TargetCounter(false);
    HUD::HardLevelAdStart(false);
    HUD::HardLevelNoAdStart(false);
    HUD::Bullets(false);
    HUD::Timer(false);
    HUD::Scope(false);
    HUD::MinigunProgress(false);
    HUD::MetaCoin(false);
    HUD::Gold(true);

    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->gameObject().SetActive(false);
    if (isNight)
        if (GameObject* blend = GameCamera::Blend()) blend->SetActive(false);
    PlayerController::PlayActive(false, false);

    // Taken at set-up, so that the full length stays known if fSecond changes while the clock
    // runs.
    fMaxSecond = fSecond;
    HUD::Score(IsMinigame());
    HUD::Score(0);
    HUD::Second(fSecond);
    if (IsMinigame()) {
        HUD::TargetInfo(false);
        HUD::Minigame(true);
    } else {
        HUD::Minigame(false);
    }
    HUD::Shop(C > 2);
    HUD::Camp(C > 2);
    // The entry to the daily missions stands behind its switch; the template shows it.
    HUD::DailyMission(ABTest::DailyMission && C > 2, PlayerPrefs::GetInt("DailyMission.Alert") != 0);
    HUD::TargetInfo(false);
    HUD::Home(false);
    if (LossTimeController* lossTime = GameObject::FindObjectOfType<LossTimeController>()) lossTime->StageStart();
    // Rests Tick until Startup or OnHit enables it again.
    Enable(false);

    // The parts of the HUD that belong to the level's mode.
    PreviewBehaviour* preview = HUD::Preview();
    // The challenge test comes first, so a stage kind that answers true to both tests is set up as
    // a challenge. This branch also has to follow the Shop and Camp calls above, which would
    // otherwise show them again from C = 3 on.
    if (IsChallenge()) {
        HUD::BossScreen(true);
        if (preview) preview->gameObject().SetActive(true);
        HUD::Challenge(false);
        HUD::Return(true);
        HUD::Roulette(false);
        HUD::Gold(false);
        HUD::Shop(false);
        HUD::Camp(false);
        HUD::Config(false);
        HUD::StageProgress(false);
        HUD::Status(false);
        HUD::BossLevel(true);
    } else if (IsBossLevel()) {
        LossTimeController::Inactive();
        HUD::StageProgress(false);
        if (preview) preview->gameObject().SetActive(true);
        HUD::BossScreen(true);
        HUD::BossLevel(true);
    } else {
        HUD::StageProgress(!CGame::IsScavenger());
        LossTimeController::Active();
        if (preview) preview->gameObject().SetActive(false);
        HUD::Challenge(C > 5 || Platform::IsEditor());
        HUD::Roulette(C > 2);
        HUD::BossLevel(false);
        HUD::Normal(false);
        HUD::Return(false);
        HUD::Config(true);
        if (GameBehaviour::nPreMode == MODE::CHALLENGE) RouletteReward::ON();
        if (!CGame::IsScavenger()) HUD::Status(true);
    }
    HUD::Tournament(false);
    HUD::HardLevel(false);
    PreviewBehaviour::In(false);

    // The first-tap prompt.
    if (CGame::IsWild()) {
        HUD::SnipeScreen(false);
        HUD::TapToPlay(true);
    } else if (ABTest::KvSnife || CGame::IsScavenger()) {
        HUD::SnipeScreen(true);
        HUD::SnipeScope(true);
    } else {
        HUD::TapToPlay(true);
    }

    GameBehaviour::preBuildIndex = GameBehaviour::currentStage.buildIndex();
    GameBehaviour::SetMode(IsChallenge() ? MODE::CHALLENGE : MODE::NOTHING);

    // At most one offer of the meta game.
    if (WeeklyReward::IsAllowReward() && !OfflineReward::Is() && !IsChallenge() && S == 3) WeeklyReward::ON();
    else if (ABTest::CombatUpgrade && CGame::IsWild()) ViewCombatUpgrade::ON();
    else ViewCombatUpgrade::OFF();

    // The loading cover held up since start-up goes with the first level.
    if (LogoScreen* cover = LogoScreen::Instance.Get()) LibraryBase::Destroy(&cover->gameObject());
    OfflineReward::Refresh();
    const int stamped = GameBehaviour::preLevelIndex;
    // Asks only when the level has changed since the stamp: a stamp of 18 with a current index of
    // 19 prompts, while playing 18 again does not.
    if ((stamped == 1 || stamped == 18) && stamped != GameBehaviour::GetStageIndex(false)) PublisherSdk::ShowRatingPrompt();

    // Fills this controller's own list, from which GetRandTarget draws; it is separate from the
    // static registry that OnCreated empties.
    for (TargetBehaviour* target : GameObject::FindObjectsOfType<TargetBehaviour>()) Targets.emplace_back(target);
    if (CampAlert* alert = CampAlert::This.Get()) alert->Refresh();
    // The hint starts hidden; Tick brings the outlines up when its time has run out.
    OutlineHumans(false);
    HUD::CrossPromo(true);
    UserInterface::active = true;
    if (DamageCircleController::This) DamageCircleController::Reset();
    if (CGame::IsWild())
        if (PlayerBehaviour* rig = PlayerBehaviour::Get()) rig->gameObject().SetActive(false);
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->gameObject().SetActive(true);
    if (CGame::IsWild()) {
        HUD::SnipeScreenReset();
        HUD::SnipeScreen(false);
    }
    if (WildTargetBehaviour* wild = HUD::WildTarget()) {
        wild->Inactive();
        wild->Reset();
    }
    // The targets count here only once they have joined the registry at their first
    // frame: a stage scene lists its controller after its targets (the generated
    // scenes do).
    if (ABTest::BulletPlus3)
        if (PlayerBehaviour* rig = PlayerBehaviour::Get())
            // The humans of the shooting positions ahead are hidden, yet they are to be shot.
            rig->nLife = (TakeController::This ? TakeController::GetLifes() : TargetBehaviour::GetLifeTargets()) + 3;
    HUD::ScavengerTarget(false);

    if (CGame::IsScavenger()) {
        if (ScavengerTargetCounter* counter = ScavengerTargetCounter::Get()) {
            counter->nTotals = HumanBehaviour::GetLifes();
            HUD::TargetInfo();
        }
        // The buttons are made active ahead of time, but the Items(false) call that follows keeps
        // the items off the HUD until OnStart or OnPlayerActive asks for them.
        if (!Platform::IsEditor() && wrappedC >= 3)
            for (const Ref<ItemBehaviour>& item : ItemBehaviour::Items)
                if (ItemBehaviour* button = item.Get()) button->gameObject().SetActive(true);
        HUD::Items(false);
    }
    Trace::Line("stage-begin %d %s targets=%d", S, gameObject().scene().name().c_str(),
                static_cast<int>(Targets.size()));
}

void StageBehaviour::Tick() {
    // With the hint switched off, the step puts itself to rest at its first frame, even after
    // OnHit or Startup has enabled it.
    if (!ABTest::OutlineHint) {
        Enable(false);
        return;
    }
    // Time spent before the level starts does not count towards the hint.
    if (!isStart) return;
    fTime += Time::deltaTime;
    // With a limit of 60, hits at 10 and 50 seconds bring the outlines at about 110, because OnHit
    // restarts the count. Afterwards the step rests with fTime at 0, ready for the next hit to
    // wake it.
    if (fTime < fOutlineActiveTime) return;
    if (!CGame::IsTournament()) OutlineHumans(true);
    Enable(false);
    fTime = 0.0f;
}

void StageBehaviour::OnDestroyed() {
    // The next level's controller may have published itself before this one is destroyed. Clearing
    // without the comparison would then drop the new one.
    if (This.Raw() == this) This.Reset();
    InterfaceEventListener::CombatBullets(false);
    InterfaceEventListener::PlayerLife(false);
}

void StageBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

// --- virtual tests and hooks --------------------------------------------------

bool StageBehaviour::IsSuccess() {
    // No living human is not enough where a TakeController runs the level: one shooting position
    // may be cleared while others are still to come, so its own completion is required as well.
    return !HumanBehaviour::IsLifes() && (!TakeController::This || TakeController::IsComplete());
}

void StageBehaviour::Fire() {
    StageBehaviour* stage = Get();
    // The base version passes the shot on only in a minigame outside the tutorial; in other levels
    // this hook does nothing.
    if (!GameBehaviour::IsTutorial() && stage && stage->IsMinigame()) PlayerBehaviour::Fire();
}

// Without a BombardBehaviour there is no strike to wait for, so exploring is allowed.
bool StageBehaviour::IsExplore() { return !(BombardBehaviour::This && BombardBehaviour::IsAction()); }

bool StageBehaviour::IsAllowShooting() {
    // The comparison is strict: after a shot at 10.0 with a cancel time of 0.5, shooting is
    // refused at 10.5 and allowed just after.
    return Time::time - PlayerController::GetShootSince() > PlayerController::fShootCancelTime;
}

void StageBehaviour::OnStart(bool) {
    using HUD = InterfaceEventListener;
    // The timer, the bullet displays and the flag belong to the first start; the HUD calls after
    // this block run at every call. In a mode that neither branch names, isStart stays false here,
    // so Tick counts no hint time.
    if (!isStart) {
        if (CGame::IsNormal() || CGame::IsChellange() || CGame::IsHardLevel()) {
            // A timer that is already running is left alone, so its remaining time is not set
            // back. Hard levels get 120 seconds, normal and challenge levels 60.
            if (ABTest::TimeLimit && !HUD::IsTimer()) HUD::Timer(CGame::IsHardLevel() ? 120.0f : 60.0f, true);
            if (ABTest::Bullets) HUD::Bullets(PlayerBehaviour::Lifes(), true);
            if (ABTest::Combat && CGame::AllowCombat()) HUD::CombatBullets(PlayerBehaviour::Lifes());
            isStart = true;
        } else if (CGame::IsTournament()) {
            isStart = true;
        }
        if (ABTest::FSFControll > 0.0f && CGame::IsGenericLevel(false)) gameObject().AddComponent<FSFController>();
    }
    if (ABTest::Combat && CGame::AllowCombat()) HUD::PlayerLife(true);
    if (!ABTest::Items && !CGame::IsMinigame() && !CGame::IsTournament()) HUD::Hint(true);

    HUD::CrossPromo(false);
    ViewCombatUpgrade::OFF();
    HUD::Status(false);
    HUD::Roulette(false);
    HUD::Camp(false);
    HUD::Shop(false);
    HUD::DailyMission(false, false);
    HUD::TapToPlay(false);
    HUD::Gold(false);
    HUD::Config(false);
    if (CGame::IsScavenger()) HUD::ScavengerTarget(true);
    if (ABTest::Items && CGame::IsGenericLevel()) {
        GameCamera* rig = Framework::GetGameCamera();
        // A missing camera counts as not zooming, so then only the scope can hold the items back.
        const bool zooming = rig && rig->FieldOfView().IsInAction();
        if (!zooming && !HUD::IsScope()) HUD::Items(true, false);
    }
}

void StageBehaviour::OnAiming(bool shootStart) {
    if (CGame::AllowCombat()) InterfaceEventListener::CombatBullets(true);
    PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    if (ABTest::Wild && avatar && !InterfaceEventListener::IsTapToPlay()) {
        avatar->ShootPosition(true);
        // Queued and not done at once, so the avatar is seen in its shooting stance for
        // fShotStandHideTime before it hides.
        MessageQueue::ON(Callback(avatar, &PlayerCharacterBehaviour::funcHide), avatar->fShotStandHideTime);
    }
    if (shootStart) InterfaceEventListener::Items(false);
    ScaleHintCircle(Vector3(6.0f, 6.0f, 1.0f), true);
}

void StageBehaviour::OnPlayerActive() {
    PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
    if (avatar) {
        avatar->gameObject().SetActive(true);
        // The avatar leaves its shooting stance only if bullets remain and the first-tap prompt is
        // gone; otherwise it is just made active.
        if (!InterfaceEventListener::IsTapToPlay() && PlayerBehaviour::Lifes() > 0) avatar->ShootPosition(false);
    }
    if (ABTest::Wild) {
        if (!InterfaceEventListener::IsTapToPlay()) {
            if (CameraBehaviour* rig = FrameworkBase::Camera()) {
                RaycastHit hit;
                // The aim is locked on the point under the centre of the view. If the ray meets
                // nothing, hit holds no usable point and the lock stays as it was.
                if (CentreRay::Cast(*rig, hit))
                    if (GameCamera* game = GameCamera::This.Get()) game->AimLock(hit.point);
            }
            if (avatar) avatar->Show();
        }
    }
    // A funcInactive message still waiting from earlier would act on the avatar just after it was
    // brought back, so it is withdrawn.
    if (avatar) MessageQueue::Cancel(Callback(avatar, &PlayerCharacterBehaviour::funcInactive));
    if (ABTest::Items && CGame::IsScavenger() && CGame::IsGenericLevel()) {
        InterfaceEventListener* hud = InterfaceEventListener::This.Get();
        // If a funcItems message is already waiting, the items are left to it. Without a HUD
        // object there is no message to look for, and the call goes ahead.
        if (!hud || !MessageQueue::Is(Callback(hud, &InterfaceEventListener::funcItems)))
            InterfaceEventListener::Items(true, false);
    }
    ScaleHintCircle(Vector3(3.0f, 3.0f, 1.0f), false);
}

void StageBehaviour::OnHit() {
    // Tick never outlines humans in a tournament, so there is no count to restart.
    if (CGame::IsTournament()) return;
    Enable(true);
    fTime = 0.0f;
}

void StageBehaviour::Failed() {
    // A bullet still in flight may yet hit the last human, so the level is not called lost until
    // none is left. With neither limit switched on, this base version never fails a level.
    if ((ABTest::Bullets || ABTest::TimeLimit) && !BulletBehaviour::Is() && HumanBehaviour::IsLifes()) ViewFailed::ON();
}

// --- static queries -----------------------------------------------------------

bool StageBehaviour::IsNight() {
    const StageBehaviour* stage = Get();
    return stage && stage->isNight;
}

Collider* StageBehaviour::Boundary() {
    const StageBehaviour* stage = Get();
    return stage ? stage->m_boundary.Get() : nullptr;
}

void StageBehaviour::OnScore(int value) {
    StageBehaviour* stage = Get();
    if (!stage) return;
    stage->nScore += value;
    // The HUD gets the running total and not the step: a score of 30 and a value of 10 show 40.
    InterfaceEventListener::Score(stage->nScore);
}

int StageBehaviour::GetMaxScore() {
    const StageBehaviour* stage = Get();
    return stage ? stage->MaxScore : 0;
}

float StageBehaviour::GetMaxSecond() {
    const StageBehaviour* stage = Get();
    // Also 0 until OnBegin has copied fSecond, so a caller that divides by it must allow for that.
    return stage ? stage->fMaxSecond : 0.0f;
}

void StageBehaviour::funcClear(Var, Var) {
    if (StageBehaviour* stage = Get()) (void)stage->OnClear();
}

int StageBehaviour::GetRoundCount(bool commit) {
    StageBehaviour* stage = Get();
    if (!stage) return 0;
    // The cache is read before commit is looked at, so commit = false still answers a stored
    // count. With five humans registered and two hidden, the first call gives 3, and that number
    // stays even when humans fall later.
    if (stage->nRoundCount != 0) return stage->nRoundCount;
    int count = 0;
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (human && human->gameObject().activeInHierarchy()) ++count;
    if (commit) stage->nRoundCount = count;
    return count;
}

void StageBehaviour::NextRound() {
    // The current round is ended before the list is checked, so with no human left it ends and no
    // other begins.
    if (HumanBehaviour* current = HumanBehaviour::Current()) current->Switch();
    auto& humans = HumanBehaviour::Humans;
    if (humans.empty() || !humans.front()) return;
    HumanBehaviour* next = humans.front().Get();
    next->gameObject().SetActive(true);
    // The human leaves the list so that the following call takes the one after it. The pointer was
    // copied first because erasing shifts the front entry.
    std::erase(humans, Ref<HumanBehaviour>(next));
    // Made current before Startup, so that code run from there already finds the right human
    // through Current.
    HumanBehaviour::SetCurrent(next);
    next->Startup();
}

void StageBehaviour::AllCharacterInactive() {
    // The humans stay registered, so NextRound can still bring them on one at a time.
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (HumanBehaviour* member = human.Get()) member->gameObject().SetActive(false);
}

void StageBehaviour::InactiveCharacterDestroy() {
    auto& humans = HumanBehaviour::Humans;
    for (size_t i = 0; i < humans.size();) {
        HumanBehaviour* human = humans[i].Get();
        bool destroy = human && !human->IsActive();
        // With Navmesh on, being inactive is not enough: the human goes only if it has a hiding
        // component and that component is disabled. One without the component is kept.
        if (destroy && ABTest::Navmesh) {
            HideAndSeekBehaviour* spot = human->Hideseek();
            destroy = spot && !spot->enabled();
        }
        if (!destroy) {
            ++i;
            continue;
        }
        LibraryBase::Destroy(&human->gameObject());
        // The index stays put after an erase: removing B from A, B, C moves C to index 1, and
        // stepping on would skip it.
        humans.erase(humans.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- plain queries ------------------------------------------------------------

TargetBehaviour* StageBehaviour::GetRandTarget() {
    if (Targets.empty()) return nullptr;
    // The cap keeps the search from running for ever when no target in the list is alive. Null can
    // therefore come back while a live one remains, so callers must handle it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int index = LibraryBase::Random(0, static_cast<int>(Targets.size()) - 1);
        TargetBehaviour* target = Targets[static_cast<size_t>(index)].Get();
        if (target && target->IsLife()) return target;
    }
    return nullptr;
}

float StageBehaviour::Since() const { return Time::time - fSince; }

// Lists the level's settings and leaves out run state such as nScore, fMaxSecond and isStart. A
// new setting that scenes are to fill needs its own FIELD here.
REGISTER_COMPONENT(StageBehaviour, FrameworkBehaviour, FIELD(StageBehaviour, RangeZoom),
                   FIELD(StageBehaviour, fBombardScale), FIELD(StageBehaviour, m_boundary),
                   FIELD(StageBehaviour, fSecond), FIELD(StageBehaviour, isNight), FIELD(StageBehaviour, MaxScore),
                   FIELD(StageBehaviour, WideSightLevel), FIELD(StageBehaviour, vCameraAnglaLimitX),
                   FIELD(StageBehaviour, allowExplore), FIELD(StageBehaviour, AllowRunAndShoot),
                   FIELD(StageBehaviour, nDifficultLevel));
