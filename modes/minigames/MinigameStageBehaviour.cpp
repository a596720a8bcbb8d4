/*
 * Adapts the ordinary stage flow through overrides: the level start strips the HUD, a shot reaches
 * the base only where bullets are limited, and the success test reads the timer. Two static
 * helpers stand apart from that flow; targets call them on a hit to create the score popup and the
 * hit mark.
 */
#include "modes/minigames/MinigameStageBehaviour.h"

#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"

#include <string>

namespace Minigame {

void MinigameStageBehaviour::OnBegin() {
    using HUD = InterfaceEventListener;
    // The base start runs first, so the switches below are applied on top of the HUD state it
    // leaves.
    StageBehaviour::OnBegin();
    HUD::Bullet(false);
    HUD::TargetInfo(false);
    HUD::Main(false);
    HUD::Roulette(false);
    HUD::DailyMission(false, false);
    HUD::Return(false);
    HUD::Score(false);
    if (PreviewBehaviour* preview = HUD::Preview()) preview->gameObject().SetActive(false);
    // Gold is switched on only when one of the three rewards answers Is(); otherwise this method
    // leaves its display untouched.
    if (OfflineReward::Is() || WeeklyReward::Is() || RouletteReward::Is()) HUD::Gold(true);
}

// Both tests are needed: an untimed stage answers false however low fSecond is, while on a timed
// one exactly 0 already counts as success.
bool MinigameStageBehaviour::IsSuccess() { return IsTimer() && fSecond <= 0.0f; }

void MinigameStageBehaviour::Fire() {
    // Without a bullet limit the whole base step is skipped, not just the bullet count.
    if (isBulletLimit) StageBehaviour::Fire();
}

void MinigameStageBehaviour::OnTimerEnd() {
    if (IsTimer()) PlayerController::ClearCheck();
}

bool MinigameStageBehaviour::IsAllowShooting() { return LiteShooting || StageBehaviour::IsAllowShooting(); }

void MinigameStageBehaviour::ScorePopup(Vector3 point, int score) {
    const Vector3 onCanvas = LibraryBase::WorldToCanvasPoint(FrameworkBase::Camera(), MainUI::Canvas(), point);
    auto* popup = dynamic_cast<RectTransform*>(MainUI::Create(onCanvas, "TakeGold"));
    if (!popup) return;
    // With the popup created at anchored y 200, it is lifted to 300 here and then rises to 600.
    const Vector2 raised = popup->anchoredPosition() + Vector2(0.0f, 100.0f);
    popup->SetAnchoredPosition(raised);
    if (Text* text = popup->gameObject().GetComponentInChildren<Text>()) text->text = std::to_string(score);
    TranslateBehaviour& rise = popup->gameObject().AddComponent<TranslateBehaviour>();
    // Set before ON because the target passed there is in anchored canvas units, not world units.
    rise.isAnchored = true;
    rise.ON(Vector3(raised + Vector2(0.0f, 300.0f), 0.0f), 1.0f);
}

::Transform* MinigameStageBehaviour::HitMark(::Transform& target, Vector3 point) {
    // A hit at z 5 puts the mark at z 4.9, in front of the struck surface rather than level with
    // it.
    return LibraryBase::Create(&target, point + Vector3(0.0f, 0.0f, -0.1f), "Bullet_Hit_Effect");
}

}  // namespace Minigame

static const bool registeredMinigameStageBehaviour [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::MinigameStageBehaviour>(
        "Minigame.MinigameStageBehaviour", "StageBehaviour",
        {FIELD(Minigame::MinigameStageBehaviour, isBulletLimit), FIELD(Minigame::MinigameStageBehaviour, isTimer),
         FIELD(Minigame::MinigameStageBehaviour, LiteShooting)});
