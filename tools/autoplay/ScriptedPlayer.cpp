#include "tools/autoplay/ScriptedPlayer.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/UserInterface.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/core/Log.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

#include <algorithm>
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
    if (auto* human = dynamic_cast<HumanBehaviour*>(&aimed)) return human->GetHipsPosition();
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
        ++cleared;
        Trace::Line("level-clear %d gold=%d", stageNumber, Gold::Get() - goldAtStart);
        phase = Phase::Between;
        Progress();
        return;   // the next level is taken up from the next frame on
    }

    if (ViewFailed::Is()) return OnFailed();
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
        Progress();
    }
    if (phase != Phase::Level && phase != Phase::Aiming) return;
    if (level.IsSuccess() || HUD::IsSuccess()) return LetGo();
    // Touches wait for the stage's first second.
    if (level.Since() < 1.2f) return;
    Aim(level);
}

TargetBehaviour* ScriptedPlayer::ChooseTarget() {
    std::vector<TargetBehaviour*> live;
    for (const Ref<TargetBehaviour>& each : TargetBehaviour::Targets)
        if (TargetBehaviour* one = each.Get(); one && one->IsLife() && one->IsActive() &&
            std::find(given.begin(), given.end(), each) == given.end())
            live.push_back(one);
    if (live.empty()) return nullptr;
    return live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(random)];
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
    return aimed && aimed->IsLife();
}

void ScriptedPlayer::Aim(StageBehaviour&) {
    const double now = Time::timeAsDouble;
    TargetBehaviour* aimed = target.Get();
    if (!aimed || !aimed->IsLife()) aimed = nullptr;

    if (!fingerDown) {
        phase = Phase::Level;
        // The controls come back a moment after each shot. A scope left up by a quick
        // tap is aimed and fired with the next press.
        if (!UserInterface::active || now - movedAt < 0.3) return;
        // While the avatar runs to the next shooting position there is nothing to do.
        if (TakeController::IsTakeAction()) return;
        given.clear();
        aimed = ChooseTarget();
        if (!aimed) {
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
        Progress();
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
    finger = next;
    input.TouchMove(0, finger);
    movedAt = now;
}

std::optional<Rect> ScriptedPlayer::ScreenRectOf(const GameObject& element) {
    const auto* rect = dynamic_cast<const RectTransform*>(&element.transform());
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

bool ScriptedPlayer::Press(GameObject& button) {
    if (pressed.Get() == &button) return false;
    const std::optional<Vector2> point = ScreenPointOf(button);
    // Only what a person could press: the button (or a part of it) in front there.
    if (!point || !InFront(button, *point)) return false;
    input.Tap(*point);
    pressed = &button;
    buttonAt = Time::timeAsDouble;
    Progress();
    return true;
}

bool ScriptedPlayer::Looked(GameObject& screen) {
    if (seen.Get() != &screen) {
        seen = &screen;
        seenAt = Time::timeAsDouble;
        Progress();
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

void ScriptedPlayer::OnCamp() {
    phase = Phase::Between;
    GameObject* exit = GameObject::Find("CampOut");
    if (exit && exit->activeInHierarchy() && Looked(*exit)) Press(*exit);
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
