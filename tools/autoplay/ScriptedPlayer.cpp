#include "tools/autoplay/ScriptedPlayer.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/UserInterface.h"
#include "framework/data/tagAsset.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "meta/economy/ItemBehaviour.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/economy/Meta.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "modes/camp/CampPlayerController.h"
#include "modes/camp/CampStick.h"
#include "modes/camp/CampStructure.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "modes/challenge/ViewChallenge.h"
#include "modes/minigames/targetboard/TargetBoard.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "meta/rewards/ButtonRoulette.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "platform/animation/PlayableDirector.h"
#include "meta/shop/Module.Shop.h"
#include "meta/shop/ShopCharacterIcon.h"
#include "meta/shop/ViewShop.h"
#include "platform/core/Log.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/CinematicController.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/StageScene.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/powerups/BombardBehaviour.h"
#include "stage/powerups/BombardTargetingCamera.h"
#include "stage/powerups/MinigunBehaviour.h"
#include "stage/powerups/ViewBombard.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "studio/template/FailScreen.h"
#include "studio/template/MainScene.h"
#include "studio/template/MainUI.h"
#include "studio/template/PlayScreen.h"
#include "studio/template/PlayerPrefsManager.h"
#include "studio/template/TitleScreen.h"
#include "studio/template/WinScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using HUD = InterfaceEventListener;

// How long a person looks at a screen before pressing on it.
constexpr double kLookSeconds = 1.5;
// The press must last this long to fire (a quick tap does not).
constexpr double kMinimumHold = 0.35;
// The view eases towards a drag; the player waits this long between corrections.
constexpr double kSettleSeconds = 0.45;
// A press that could not bring a target under the crosshair is given up.
constexpr double kGiveUpHold = 6.0;
// A target the crosshair has come no nearer to for this long is given up.
constexpr double kNoCloserSeconds = 1.5;
// How long a choice on a view (a video to watch) is given before another is tried.
constexpr double kChoiceSeconds = 20.0;
// A camp structure not built within this long is given up.
constexpr double kBuildSeconds = 30.0;
// How near the structure's middle the camp character stops to stand on its marker.
constexpr float kStandDistance = 1.0f;

GameObject* FindActiveChild(GameObject& root, const std::string& name) {
    for (Transform* each : root.GetComponentsInChildren<Transform>(false))
        if (each->gameObject().name == name && each->gameObject().activeInHierarchy()) return &each->gameObject();
    return nullptr;
}

Vector2 Clamp(Vector2 point) {
    return {std::clamp(point.x, 1.0f, static_cast<float>(Screen::width) - 1.0f),
            std::clamp(point.y, 1.0f, static_cast<float>(Screen::height) - 1.0f)};
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(ScriptedInput& input, uint32_t seed) : input(input), random(seed) {}

double ScriptedPlayer::IdleSeconds() const { return Time::timeAsDouble - progressAt; }

void ScriptedPlayer::Progress() { progressAt = Time::timeAsDouble; }

void ScriptedPlayer::NoteKills() {
    int now = 0;
    for (const Ref<TargetBehaviour>& each : TargetBehaviour::Targets)
        if (TargetBehaviour* one = each.Get(); one && !one->IsLife()) ++now;
    if (now > down) Progress();
    down = now;
}

std::string ScriptedPlayer::Describe() const {
    static const char* names[] = {"idle", "on a level", "aiming", "on the reward view", "leaving the reward view",
                                  "on the failure view", "between levels"};
    std::string text = names[static_cast<int>(phase)];
    if (const StageBehaviour* level = stage.Get())
        text += " (stage " + std::to_string(stageNumber) + ", " + level->gameObject().scene().name() + ")";
    return text;
}

Vector3 ScriptedPlayer::AimPoint(TargetBehaviour& aimed) {
    // A human stands on its origin: the body is aimed at, not the feet.
    if (auto* human = aimed.As<HumanBehaviour>()) return human->GetHipsPosition();
    return aimed.GetCenterPosition();
}

Vector2 ScriptedPlayer::ScreenOf(Vector3 world) {
    const Camera* camera = Camera::main();
    if (!camera) return CentreRay::Point();
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void ScriptedPlayer::Think() {
    // A person does one thing at a time: what was last touched plays out first.
    if (input.Pending() > 0) return;
    // A level left through the reward view counts once the next scene begins: by then
    // its gold has arrived and the next stage is stored.
    StageBehaviour* current = StageBehaviour::Get();
    if (phase == Phase::Continued && (CGame::IsCamp() || (current && current != stage.Get()))) {
        NotePickup();
        ++cleared;
        Trace::Line("level-clear %d gold=%d", stageNumber, Gold::Get() - goldAtStart);
        phase = Phase::Between;
        Progress();
        return;   // the next level is taken up from the next frame on
    }

    NoteKills();
    if (PlayerPrefsManager::Instance) {
        if (!templateScene) templateScene = GameObject::FindObjectOfType<MainScene>();
        if (templateScene) return OnTemplate(*templateScene);
    }
    if (ViewFailed::Is()) return OnFailed();
    if (ViewShop::Is()) return OnShop();
    if (OnTournamentViews()) return;
    if (takeChallenges && ViewChallenge::Is()) return OnChallengeView();
    if (OnRewardViews()) return;
    if (ViewRewardPickup::Is()) return OnPickup();
    if (ViewRewardLegacy::Is()) return OnReward();
    if (CGame::IsCamp() && !current) return OnCamp();
    if (current && phase != Phase::Continued) OnLevel(*current);
}

void ScriptedPlayer::OnLevel(StageBehaviour& level) {
    if (&level != stage.Get()) {
        stage = &level;
        stageNumber = GameBehaviour::GetStageNumber(false);
        goldAtStart = Gold::Get();
        phase = Phase::Level;
        fingerDown = false;
        target.Reset();
        viewsSeen.clear();
        down = 0;
    }
    if (phase != Phase::Level && phase != Phase::Aiming) return;
    if (level.IsSuccess() || HUD::IsSuccess()) return LetGo();
    // Touches wait for the stage's first second.
    if (level.Since() < 1.2f) return;
    // The level's intro is watched to its end.
    if (IntroPlays()) return;
    if (GameObject* intro = HUD::GetHardLevel(); intro && intro->activeInHierarchy()) return OnHardLevelIntro(*intro);
    // The shop button shows until the level starts: before anything else.
    if (visitShops && !fingerDown && shopStage != stageNumber && HUD::This && HUD::This->m_shop &&
        HUD::This->m_shop->activeInHierarchy()) {
        // The same button as on the last level: a new press all the same.
        if (pressed == HUD::This->m_shop) pressed.Reset();
        if (Press(*HUD::This->m_shop)) {
            shopStage = stageNumber;
            shopStep = 0;
            return;
        }
    }
    if (takeChallenges && !level.IsChallenge() && !fingerDown && OnChallengeButton()) return;
    if (OnItems()) return;
    if (!fingerDown && OnRouletteButton()) return;
    Aim(level);
}

bool ScriptedPlayer::OnChallengeButton() {
    GameObject* button = HUD::This ? HUD::This->m_challenge.Get() : nullptr;
    if (!button || !button->activeInHierarchy()) return false;
    // The HUD's button outlives the levels: pressed on the level before, it is pressed
    // again once this level has settled and the last press has had its time.
    if (SceneChanger::Current() || !UserInterface::active) return true;
    if (pressed.Get() == button && Time::timeAsDouble - buttonAt > 3.0) pressed.Reset();
    if (Press(*button)) Trace::Line("challenge open");
    return true;
}

void ScriptedPlayer::OnChallengeView() {
    LetGo();
    GameObject& view = ViewChallenge::This->gameObject();
    if (!Looked(view)) return;
    if (GameObject* play = FindActiveChild(view, "Play"); play && Press(*play)) {
        Trace::Line("challenge play");
        phase = Phase::Between;
    }
}

void ScriptedPlayer::OnHardLevelIntro(GameObject& intro) {
    LetGo();
    if (!Looked(intro)) return;
    GameObject* start = FindActiveChild(intro, "NoAdStart");
    if (!start) start = FindActiveChild(intro, "AdStart");
    if (start && Press(*start)) Trace::Line("hard-level start %s", start->name.c_str());
}

bool ScriptedPlayer::OnItems() {
    if (OnStrike()) return true;
    // The minigun fires on its own; the rifle comes back after it.
    if (PlayerBehaviour::IsMinigun() || BombardBehaviour::IsAction()) return true;
    if (const MinigunBehaviour* minigun = MinigunBehaviour::Get(); minigun && minigun->gameObject().activeInHierarchy())
        return true;
    if (fingerDown || !UserInterface::active || Time::timeAsDouble - movedAt < 0.3) return false;
    static constexpr ITEM kinds[] = {ITEM::RADAR, ITEM::MINIGUN, ITEM::BOMBARD};
    for (int turn = 0; turn < 3; ++turn) {
        const ITEM kind = kinds[(nextItem + turn) % 3];
        for (const Ref<ItemBehaviour>& each : ItemBehaviour::Items) {
            ItemBehaviour* button = each.Get();
            if (!button || button->nItem != kind || !button->gameObject().activeInHierarchy() || !button->IsItem() ||
                !button->IsAllow())
                continue;
            if (!Press(button->gameObject())) continue;
            nextItem = (nextItem + turn + 1) % 3;
            strikeAimed = false;
            return true;
        }
    }
    return false;
}

bool ScriptedPlayer::OnStrike() {
    BombardTargetingCamera* targeting = BombardTargetingCamera::Get();
    if (!targeting || !targeting->IsActive()) return false;
    CameraBehaviour* flyer = targeting->m_camera.Get();
    // The view flies to the overview first; then the mark is dragged and confirmed.
    if (!flyer || !flyer->Get() || flyer->Translate().IsAction()) return true;
    const double now = Time::timeAsDouble;
    if (!strikeAimed) {
        // The middle of the live targets, where the blast takes the most.
        Vector3 sum(0.0f);
        int count = 0;
        for (const Ref<TargetBehaviour>& each : TargetBehaviour::Targets)
            if (TargetBehaviour* one = each.Get(); one && one->IsLife() && one->IsActive()) {
                sum += one->GetPosition();
                ++count;
            }
        if (count == 0) return true;
        const Vector3 screen = flyer->Get()->WorldToScreenPoint(sum / static_cast<float>(count));
        const Vector2 point = Clamp({screen.x, screen.y});
        if (!fingerDown) {
            finger = point;
            input.TouchDown(0, finger);
            fingerDown = true;
            pressedAt = now;
            Progress();
        } else if (now - pressedAt > 0.5) {
            input.TouchUp(0, finger);
            fingerDown = false;
            strikeAimed = true;
            seen.Reset();
        }
        return true;
    }
    if (!ViewBombard::Is()) return true;
    GameObject& view = ViewBombard::This->gameObject();
    if (!Looked(view)) return true;
    if (GameObject* start = FindActiveChild(view, "Start")) Press(*start);
    return true;
}

bool ScriptedPlayer::Worth(TargetBehaviour& aimed) {
    // What scores: a live target with points (a minigame's bomb has none) out on the
    // field, where the aim can reach (a board waiting behind the range is not).
    if (!aimed.IsLife() || !aimed.IsActive() || aimed.Score <= 0) return false;
    // A cinematic shot's actors are hidden until their shot plays.
    if (aimed.gameObject().layer == LAYER::UNRENDER) return false;
    const Collider* boundary = StageBehaviour::Boundary();
    const auto* field = boundary ? boundary->As<BoxCollider>() : nullptr;
    if (!field) return true;
    const Vector3 local = field->transform().InverseTransformPoint(AimPoint(aimed)) - field->center.get();
    const Vector3 half = field->size.get() * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

TargetBehaviour* ScriptedPlayer::ChooseTarget() {
    std::vector<TargetBehaviour*> live;
    for (const Ref<TargetBehaviour>& each : TargetBehaviour::Targets)
        if (TargetBehaviour* one = each.Get();
            one && Worth(*one) && std::find(given.begin(), given.end(), each) == given.end())
            live.push_back(one);
    if (live.empty()) return nullptr;
    // Soldiers shooting back are dealt with first, as a person under fire would.
    std::vector<TargetBehaviour*> firing;
    for (TargetBehaviour* one : live)
        if (one->gameObject().GetComponent<CombatBehaviour>()) firing.push_back(one);
    const std::vector<TargetBehaviour*>& from = firing.empty() ? live : firing;
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

bool ScriptedPlayer::OnTarget() {
    // The rifle fires along the sniper camera's centre ray, as far as that camera sees.
    const GameCamera* rig = GameCamera::This.Get();
    CameraBehaviour* snipe = rig ? rig->m_snipecamera.Get() : nullptr;
    if (!snipe) return false;
    RaycastHit hit;
    if (!CentreRay::Cast(*snipe, hit)) return false;
    const Collider* collider = hit.collider.Get();
    TargetBehaviour* aimed = collider ? collider->GetComponentInParent<TargetBehaviour>() : nullptr;
    if (!aimed || !Worth(*aimed)) return false;
    // A board scores only on its rings, not on its frame.
    if (dynamic_cast<Minigame::TargetBoard::TargetBoard*>(aimed))
        return collider->GetComponent<Minigame::TargetBoard::TargetBoardScoreRange>() != nullptr;
    return true;
}

void ScriptedPlayer::Aim(StageBehaviour&) {
    const double now = Time::timeAsDouble;
    TargetBehaviour* aimed = target.Get();
    if (!aimed || !Worth(*aimed)) aimed = nullptr;

    if (!fingerDown) {
        phase = Phase::Level;
        // The controls come back a moment after each shot. A scope left up by a quick
        // tap is aimed and fired with the next press.
        if (!UserInterface::active || now - movedAt < 0.3) return;
        // While the avatar runs to the next shooting position there is nothing to do.
        if (TakeController::IsTakeAction()) return;
        given.clear();
        // A turn that ran out of screen goes on with the same target from a fresh press.
        if (!regrip || !aimed) aimed = ChooseTarget();
        regrip = false;
        if (!aimed) {
            if (CinematicController::Get()) return PlayNextShot();
            // This position is cleared: a press and release on the field moves on.
            const TakeController* takes = TakeController::Get();
            if (!takes || (takes->Current() && !TakeController::IsTakeComplete())) return;
            finger = CentreRay::Point();
            input.TouchDown(0, finger);
            fingerDown = true;
            movingOn = true;
            pressedAt = movedAt = now;
            phase = Phase::Aiming;
            return;
        }
        movingOn = false;
        target = aimed;
        // In the variant where the press itself does not turn the view, the finger
        // drags the crosshair onto the target: it goes down on the far side of the
        // centre, so that the drag towards the target has room on the screen.
        const Vector2 centre = CentreRay::Point();
        const Vector2 onScreen = ScreenOf(AimPoint(*aimed));
        finger = Clamp(ABTest::KvSnife ? centre - (onScreen - centre) * 1.5f : onScreen);
        // A press on a button is the button's: the field is pressed beside it.
        if (OnButton(finger)) finger = centre;
        lastAway.reset();
        closest = 1e9f;
        closerAt = now;
        input.TouchDown(0, finger);
        fingerDown = true;
        pressedAt = movedAt = now;
        phase = Phase::Aiming;
        return;
    }

    const double held = now - pressedAt;
    const auto lift = [&] {
        input.TouchUp(0, finger);
        fingerDown = false;
        movedAt = now;
    };
    // The press that moves on is lifted once the scope is up (the snipe screen is away).
    if (movingOn) {
        if ((held >= kMinimumHold && HUD::IsScope()) || held > 2.0) {
            movingOn = false;
            lift();
        }
        return;
    }
    // A press the game did not take (the controls were away) is lifted and made again.
    if (held > 0.6 && !HUD::IsScope()) return lift();
    // Fired only once the view has come to rest on a target: it eases after each drag.
    if (held >= kMinimumHold && HUD::IsScope() && now - movedAt >= kSettleSeconds && OnTarget()) return lift();
    if (held > kGiveUpHold) return lift();
    // A target the crosshair cannot get nearer to (out of the view's reach, or the
    // finger at the screen's edge) is given up for another while the finger stays down,
    // since lifting fires; only with every target given up does the finger lift (a miss).
    const auto giveUp = [&] {
        given.push_back(target);
        aimed = ChooseTarget();
        target = aimed;
        closest = 1e9f;
        closerAt = now;
        lastAway.reset();
    };
    if (aimed && now - closerAt > kNoCloserSeconds) giveUp();
    if (!aimed) {
        aimed = ChooseTarget();
        target = aimed;
        if (!aimed) return lift();
    }
    if (held < 0.5 || now - movedAt < kSettleSeconds) return;

    // Drag the crosshair towards the target: the view follows the finger's direction.
    // The turn per pixel changes with the zoom and near targets, so the step is half
    // the distance on screen and the finger's reach is the screen.
    const Vector2 away = ScreenOf(AimPoint(*aimed)) - CentreRay::Point();
    if (glm::length(away) < 1.0f) return;
    if (glm::length(away) < closest * 0.9f) {
        closest = glm::length(away);
        closerAt = now;
    }
    // How far the crosshair moved per pixel of the last drag step (it falls near a
    // target, where the aim slows down); the next step aims at most of the rest.
    if (lastAway && glm::length(lastStep) > 0.5f) {
        const float moved = glm::length(*lastAway - away) / glm::length(lastStep);
        pixelsPerPixel = std::clamp(moved, 0.05f, 20.0f);
    }
    Vector2 step = away * (0.7f / pixelsPerPixel);
    if (const float length = glm::length(step); length > 300.0f) step *= 300.0f / length;
    const Vector2 next = Clamp(finger + step);
    lastAway = away;
    lastStep = next - finger;
    if (glm::length(next - finger) < 0.5f) return giveUp();   // at the screen's edge
    // The finger held at an edge in one direction while the target still lies that way:
    // the drag has no more room, so it is lifted (the shot goes wide) and made again.
    const bool stopped = (std::abs(step.x) > 30.0f && std::abs(next.x - finger.x) < 0.5f) ||
                         (std::abs(step.y) > 30.0f && std::abs(next.y - finger.y) < 0.5f);
    if (stopped && closest < 1e9f && glm::length(away) >= closest) {
        regrip = true;
        return lift();
    }
    finger = next;
    input.TouchMove(0, finger);
    movedAt = now;
}

bool ScriptedPlayer::IntroPlays() {
    const StageScene* scene = StageScene::Get();
    const PlayableDirector* intro = scene ? scene->gameObject().GetComponent<PlayableDirector>() : nullptr;
    return intro && intro->isPlaying();
}

void ScriptedPlayer::PlayNextShot() {
    // Nothing is left to shoot in sight: on a cinematic level a tap on the field plays
    // the next shot once the current one's enemies are down.
    const CinematicController* shots = CinematicController::Get();
    if (!shots || shots->Index() >= static_cast<int>(shots->Cinematics.size())) return;
    if (shots->Current() && !shots->IsCurrentTakeComplete()) return;
    input.Tap(CentreRay::Point());
    movedAt = Time::timeAsDouble;
}

std::optional<Rect> ScriptedPlayer::ScreenRectOf(const GameObject& element) {
    const auto* rect = RectTransform::Of(&element.transform());
    if (!rect) return std::nullopt;
    const Canvas* canvas = element.GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    canvas = canvas->rootCanvas();
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // An overlay canvas lies on the screen's pixels; a camera canvas is seen by its camera.
    const Camera* camera = canvas->renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.Get();
    Vector2 low(1e9f), high(-1e9f);
    for (const Vector3& corner : corners) {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(corner) : corner;
        low = glm::min(low, Vector2(screen.x, screen.y));
        high = glm::max(high, Vector2(screen.x, screen.y));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vector2> ScriptedPlayer::ScreenPointOf(const GameObject& element) {
    const std::optional<Rect> area = ScreenRectOf(element);
    if (!area) return std::nullopt;
    return area->center();
}

bool ScriptedPlayer::InFront(const GameObject& element, Vector2 point) {
    const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(point);
    if (hits.empty()) return false;
    const GameObject* front = hits.front().gameObject.Get();
    for (const Transform* up = front ? &front->transform() : nullptr; up; up = up->parent())
        if (&up->gameObject() == &element) return true;
    return false;
}

bool ScriptedPlayer::OnButton(Vector2 point) {
    const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(point);
    const GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    return front && front->GetComponentInParent<Selectable>();
}

void ScriptedPlayer::OnTemplate(MainScene& scene) {
    if (!scene.ui) return;
    const Legacy::MainUI& ui = *scene.ui;
    auto shown = [](const BaseScreen* screen) { return screen && screen->gameObject().activeInHierarchy(); };
    auto button = [](const BaseScreen& screen, const char* name) -> GameObject* {
        Transform* found = screen.transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    };
    const BaseScreen* screen = nullptr;
    const char* choice = nullptr;
    if (shown(ui.TitleScreen())) {
        screen = ui.TitleScreen();
        choice = "StartButton";
    } else if (shown(ui.PlayScreen())) {
        screen = ui.PlayScreen();
        choice = Played() % 3 == 2 ? "LoseButton" : "WinButton";
    } else if (shown(ui.WinScreen()) || shown(ui.FailScreen())) {
        screen = shown(ui.WinScreen()) ? static_cast<const BaseScreen*>(ui.WinScreen()) : ui.FailScreen();
        choice = "NextButton";
    }
    if (!screen || !Looked(screen->gameObject())) return;
    GameObject* target = button(*screen, choice);
    if (!target || !Press(*target)) return;
    if (screen == ui.WinScreen()) {
        ++cleared;
        Trace::Line("template-win %d", PlayerPrefsManager::LevelNum());
    } else if (screen == ui.FailScreen()) {
        ++failed;
        Trace::Line("template-fail %d", scene.levelNum);
    }
}

bool ScriptedPlayer::Press(GameObject& button) {
    if (pressed.Get() == &button) return false;
    const std::optional<Vector2> point = ScreenPointOf(button);
    // Only what a person could press: the button (or a part of it) in front there.
    if (!point || !InFront(button, *point)) return false;
    input.Tap(*point);
    pressed = &button;
    buttonAt = Time::timeAsDouble;
    return true;
}

bool ScriptedPlayer::Looked(GameObject& screen) {
    if (seen.Get() != &screen) {
        seen = &screen;
        seenAt = Time::timeAsDouble;
        std::erase_if(viewsSeen, [](const Ref<GameObject>& view) { return !view; });
        if (std::find(viewsSeen.begin(), viewsSeen.end(), seen) == viewsSeen.end()) {
            viewsSeen.push_back(seen);
            Progress();
        }
    }
    return Time::timeAsDouble - seenAt >= kLookSeconds;
}

void ScriptedPlayer::LetGo() {
    if (fingerDown) input.TouchUp(0, finger);
    fingerDown = false;
}

void ScriptedPlayer::OnReward() {
    LetGo();
    if (phase == Phase::Continued) return;
    phase = Phase::Reward;
    GameObject& view = ViewRewardLegacy::This->gameObject();
    if (!Looked(view)) return;
    if (GameObject* button = FindActiveChild(view, "Continue"); button && Press(*button)) phase = Phase::Continued;
}

void ScriptedPlayer::OnPickup() {
    LetGo();
    ViewRewardPickup& view = *ViewRewardPickup::This;
    GameObject& screen = view.gameObject();
    if (offered.Get() != &view) {
        offered = &view;
        offeredId = view.GetAsset() ? view.GetAsset()->id : std::string();
        Trace::Line("rifle-offered %s", offeredId.c_str());
    }
    if (PublisherSdk::IsShowingAd() || !Looked(screen)) return;
    // The video first when told to watch them; the plain way on when it led nowhere.
    const bool waiting = pressed && pressed->transform().IsChildOf(screen.transform());
    if (waiting && Time::timeAsDouble - buttonAt < kChoiceSeconds) return;
    GameObject* claim = watchAds && !waiting ? FindActiveChild(screen, "Claim") : nullptr;
    if (claim && Press(*claim)) {
        Trace::Line("rifle-claim %s", offeredId.c_str());
        return;
    }
    if (waiting) pressed.Reset();
    if (GameObject* close = FindActiveChild(screen, "Close"); close && Press(*close))
        Trace::Line("rifle-declined %s", offeredId.c_str());
}

void ScriptedPlayer::NotePickup() {
    if (offeredId.empty()) return;
    if (PlayerPrefs::GetInt("Assets.Purchase." + offeredId, 0) == 1) Trace::Line("rifle-claimed %s", offeredId.c_str());
    offeredId.clear();
}

bool ScriptedPlayer::OnTournamentViews() {
    if (ViewTournamentLeaderBoard* board = ViewTournamentLeaderBoard::This.Get()) {
        // The board goes back to the stage by itself; the tournament counts once it has.
        LetGo();
        phase = Phase::Continued;
        (void)Looked(board->gameObject());
        return true;
    }
    ViewTournamentFinish* view = ViewTournamentFinish::This.Get();
    if (!view || !view->gameObject().activeInHierarchy()) return false;
    LetGo();
    phase = Phase::Reward;
    if (!Looked(view->gameObject())) return true;
    const char* choice = watchAds ? "Bonus" : "Continue";
    if (GameObject* button = FindActiveChild(view->gameObject(), choice); button && Press(*button))
        Trace::Line("tournament-finish rank=%d %s", TournamentPlayRankController::GetPlayerRank(), choice);
    return true;
}

void ScriptedPlayer::OnCamp() {
    phase = Phase::Between;
    if (OnCampStructure()) return;
    GameObject* exit = GameObject::Find("CampOut");
    if (exit && exit->activeInHierarchy() && Looked(*exit)) Press(*exit);
}

CampStructure* ScriptedPlayer::ChooseStructure() {
    CampStructure* cheapest = nullptr;
    const int wallet = Meta::GetCurrency();
    for (CampArea* area : GameObject::FindObjectsOfType<CampArea>()) {
        for (const Ref<CampStructure>& ref : area->Structures) {
            CampStructure* structure = ref.Get();
            if (!structure || structure->IsActive() || !structure->Stick()) continue;
            if (!structure->Stick()->gameObject().activeInHierarchy()) continue;
            const int rest = structure->Cost() - structure->Put();
            if (rest > wallet) continue;
            if (!cheapest || rest < cheapest->Cost() - cheapest->Put()) cheapest = structure;
        }
    }
    return cheapest;
}

bool ScriptedPlayer::OnCampStructure() {
    CampBehaviour* camp = CampBehaviour::This.Get();
    if (campVisit.Get() != camp) {
        campVisit = camp;
        building.Reset();
        campDone = false;
    }
    CampPlayerController* controller = CampPlayerController::Get();
    CampCharacterBehaviour* character = controller ? controller->Character() : nullptr;
    if (campDone || !character) return false;
    if (!building) {
        building = ChooseStructure();
        buildingAt = Time::timeAsDouble;
        if (!building) {
            campDone = true;
            return false;
        }
    }
    CampStructure* structure = building.Get();
    if (structure && structure->IsActive()) {
        LetGo();
        Trace::Line("camp-built %s", structure->ID().c_str());
        Progress();
        campDone = true;
        return false;
    }
    // A structure that could not be finished (it vanished, or the wallet fell short).
    if (!structure || Time::timeAsDouble - buildingAt > kBuildSeconds) {
        LetGo();
        campDone = true;
        return false;
    }
    const Vector3 at = character->GetPosition();
    const Vector3 to = structure->gameObject().transform().position();
    Vector2 away(to.x - at.x, to.z - at.z);
    const float distance = glm::length(away);
    if (distance <= kStandDistance) {
        LetGo();   // standing on the marker: the pay steps begin once the finger is up
        return true;
    }
    // The walk heads for the drag's own point (the drag times a scale, from the world's
    // origin), so the drag aims at a point beyond the structure on the line from the
    // character, far enough out for the drag to count.
    const Vector3 probe = CampPlayerController::DragTarget(Vector2(1.0f, 0.0f));
    const float k = probe.x > 0.0f ? probe.x : 1.0f;
    away /= distance;
    Vector2 aim(to.x, to.z);
    for (float beyond = 10.0f; glm::length(aim / k) <= 2.0f * CampPlayerController::fDragPixels; beyond += 10.0f)
        aim = Vector2(to.x, to.z) + away * beyond;
    const Vector2 start(static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f);
    if (!fingerDown) {
        finger = start;
        input.TouchDown(0, finger);
        fingerDown = true;
        return true;
    }
    const Vector2 want = start + aim / k;
    if (want != finger) {
        finger = want;
        input.TouchMove(0, finger);
    }
    return true;
}

void ScriptedPlayer::OnFailed() {
    LetGo();
    GameObject& view = ViewFailed::This->gameObject();
    if (failedView.Get() != &view) {
        failedView = &view;
        ++failed;
        Trace::Line("level-failed %d", stageNumber);
        phase = Phase::Failed;
    }
    if (!Looked(view)) return;
    // One choice per view, then its video plays; the other is tried only when the
    // first led nowhere (its video was refused).
    if (pressed && pressed->transform().IsChildOf(view.transform()) && Time::timeAsDouble - buttonAt < kChoiceSeconds)
        return;
    // The skip leads to the next level; where there is none (a challenge) the revive
    // plays on.
    if (GameObject* skip = FindActiveChild(view, "Skip"); skip && Press(*skip)) {
        phase = Phase::Between;
    } else if (GameObject* revive = FindActiveChild(view, "Revive"); revive && Press(*revive)) {
        phase = Phase::Level;
    }
}

void ScriptedPlayer::OnShop() {
    LetGo();
    ViewShop& shop = *ViewShop::This;
    if (PublisherSdk::IsShowingAd() || !Looked(shop.gameObject())) return;
    // Each press plays out (a slide, the input wait after an equip) before the next.
    if (Time::timeAsDouble - buttonAt < kLookSeconds) return;
    GameObject& view = shop.gameObject();
    // On the first two weapon pages: the unlock for its video, where it shows.
    if (shopStep <= 1 && watchAds && shop.IsWeaponTab()) {
        Module::Shop::ButtonEquip* claim = shop.m_claim.Get();
        const std::shared_ptr<tagAsset> weapon = shop.Shown();
        if (claim && weapon && claim->gameObject().activeInHierarchy() && Press(claim->gameObject())) {
            Trace::Line("shop-unlock %s", weapon->id.c_str());
            shopStep = 4;
            return;
        }
    }
    if (shopStep == 0) {
        shopStep = 1;
        if (GameObject* next = FindActiveChild(view, "Next")) Press(*next);
        return;
    }
    if (shopStep == 1) {
        if (GameObject* tab = FindActiveChild(view, "TabCharacter"); tab && Press(*tab)) shopStep = 2;
        else shopStep = 4;
        return;
    }
    if (shopStep == 2) {
        // The skin after the equipped one, in the page's order.
        shopStep = 4;
        const std::vector<ShopCharacterIcon*> icons = view.GetComponentsInChildren<ShopCharacterIcon>(false);
        const auto worn = std::find_if(icons.begin(), icons.end(), [](ShopCharacterIcon* icon) { return icon->IsEquip(); });
        const size_t start = worn == icons.end() ? 0 : static_cast<size_t>(worn - icons.begin()) + 1;
        for (size_t i = 0; i < icons.size(); ++i)
            if (ShopCharacterIcon* icon = icons[(start + i) % icons.size()]; !icon->IsEquip() && Press(icon->gameObject())) {
                shopStep = 3;
                break;
            }
        return;
    }
    if (shopStep == 3) {
        shopStep = 4;
        ShopCharacterIcon* icon = ShopCharacterIcon::GetPre();
        GameObject* use = shop.m_buy.Get();
        if (icon && use && use->activeInHierarchy() && Press(*use)) Trace::Line("shop-equip %s", icon->source.c_str());
        return;
    }
    if (GameObject* close = FindActiveChild(view, "Close")) Press(*close);
}

bool ScriptedPlayer::OnRewardViews() {
    GameObject* view = nullptr;
    if (OfflineReward::Is()) view = &OfflineReward::This->gameObject();
    else if (WeeklyReward::Is()) view = &WeeklyReward::This->gameObject();
    else if (RouletteReward::Is()) view = &RouletteReward::This->gameObject();
    if (!view) return false;
    LetGo();
    // Nothing can be pressed while an advert covers the game.
    if (PublisherSdk::IsShowingAd() || !Looked(*view)) return true;
    if (RouletteReward* wheel = RouletteReward::Get()) {
        // The wheel turns and pays; a moment to see the coins, then the next choice.
        if (wheel->IsSpinning() || Time::timeAsDouble - buttonAt < 2.0 * kLookSeconds + 2.0) return true;
        if (GameObject* roll = FindActiveChild(*view, "Roll"); roll && !wheel->isComplete && Press(*roll)) return true;
        if (GameObject* ad = FindActiveChild(*view, "Ad"); watchAds && ad && spunView.Get() != view && Press(*ad)) {
            spunView = view;
            return true;
        }
        if (GameObject* close = FindActiveChild(*view, "Close")) Press(*close);
        return true;
    }
    // One choice per view; a video that led nowhere leaves the plain choice after a while.
    const bool waiting = pressed && pressed->transform().IsChildOf(view->transform());
    if (waiting && Time::timeAsDouble - buttonAt < kChoiceSeconds) return true;
    if (waiting) pressed.Reset();
    // The offline gold and the calendar: the video doubles, the plain button takes.
    GameObject* ad = watchAds && !waiting ? FindActiveChild(*view, "Ad") : nullptr;
    if (ad && Press(*ad)) return true;
    if (GameObject* take = FindActiveChild(*view, "Pick")) Press(*take);
    else if (GameObject* claim = FindActiveChild(*view, "Claim")) Press(*claim);
    return true;
}

bool ScriptedPlayer::OnRouletteButton() {
    ButtonRoulette* button = HUD::This ? HUD::This->m_roulette->GetComponent<ButtonRoulette>() : nullptr;
    if (!button || !button->gameObject().activeInHierarchy() || !button->m_text || button->m_text->text != "SPIN!")
        return false;
    if (!UserInterface::active) return false;
    return Press(button->gameObject());
}
