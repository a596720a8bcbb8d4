/*
 * Turns the kill counts of the running level group into a caption, a "cleared/total" text and a
 * bar. Refresh writes the final state in one go and can be called by other screens at any time.
 * OnBegin starts with it and then, inside a reward view, pulls the bar back so that Tick can raise
 * it to the same fill again. Once the rise is over, or when there is none, the component disables
 * itself.
 */
#include "meta/outcome/StageProgress.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "framework/data/LibraryBase.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HumanBehaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

int StageProgress::Cleared() {
    const int earlier = StageBase::GetKills(GameBehaviour::GetLevelIndex(true));
    // Dead targets are the level's total less those still alive: with 12 from earlier levels, 5
    // here and 2 alive the result is 15. A take controller supplies its own totals; otherwise the
    // round's count is used.
    if (TakeController::This) return earlier + TakeController::GetTargetTotals() - TakeController::GetLifes();
    return earlier + StageBehaviour::GetRoundCount(false) - HumanBehaviour::GetLifes();
}

void StageProgress::Refresh() {
    StageBehaviour* stage = StageBehaviour::Get();
    const bool challenge = stage && stage->IsChallenge();
    if (Text* caption = m_stage_level.Get())
        caption->text = challenge ? "CHALLENGE " + std::to_string(GameBehaviour::GetChallengeNumber(false))
                                  : "LEVEL " + std::to_string(GameBehaviour::GetLevelNumber(false));
    const int cleared = Cleared();
    const int total = StageBase::GetTotal(GameBehaviour::GetLevelNumber(true));
    if (Text* status = m_status_text.Get()) status->text = std::to_string(cleared) + "/" + std::to_string(total);
    // Both counts become floats first, as an integer division would drop the fraction: 15 of 20
    // gives 0.75.
    SetFill(LibraryBase::Divide(static_cast<float>(cleared), static_cast<float>(total)));
    SetThumbnails();
}

void StageProgress::OnBegin() {
    Refresh();
    const int total = StageBase::GetTotal(GameBehaviour::GetLevelNumber(true));
    const float fill = LibraryBase::Divide(static_cast<float>(Cleared()), static_cast<float>(total));

    // Both conditions are needed for the rise; stage numbers 5, 10, 15 and so on keep the fill
    // Refresh has just set.
    if (GetComponentInParent<ViewRewardLegacy>(true) && GameBehaviour::GetStageNumber(true) % 5 != 0) {
        fEnd = fill;
        // With 15 of 20 cleared the bar drops to 0.5 and climbs back to 0.75, while the text shows
        // 15/20 from the start.
        fStart = fEnd - 0.25f;
        SetFill(fStart);
    } else {
        // Left enabled, Tick would move the bar between fStart and fEnd, which were not worked out
        // on this path.
        SetEnabled(false);
    }
}

void StageProgress::SetThumbnails() {
    // This is an integer division, so an end index below the group count gives 0 and the images
    // keep the sprites they have: 3 / 5 is 0, 5 / 5 is 1.
    if (GameBehaviour::GetEndLevelIndex() / StageInterface::GetThumbnailGroupCount() <= 0) return;
    if (Image* now = m_now_stage.Get()) now->sprite = StageInterface::GetThumbnail(0);
    if (Image* next = m_next_stage.Get()) next->sprite = StageInterface::GetThumbnail(1);
}

void StageProgress::Tick() {
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    fLerp += Time::deltaTime * fSpeed;
    // The last step sets fEnd itself, so a long frame cannot leave the bar short of it or carry it
    // past.
    if (fLerp >= 1.0f) {
        SetFill(fEnd);
        SetEnabled(false);
        return;
    }
    // The curve starts slowly and flattens at the end. Halfway, with power 2, f is about 0.38,
    // which puts a rise from 0.5 to 0.75 near 0.596.
    const float f = std::clamp(std::sin(std::pow(fLerp, fPow) * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
    SetFill(fStart + f * (fEnd - fStart));
}

void StageProgress::SetFill(float value) {
    if (Image* bar = m_status_bar.Get()) bar->SetFillAmount(value);
}

REGISTER_COMPONENT(StageProgress, Behaviour, FIELD(StageProgress, m_stage_level), FIELD(StageProgress, m_status_text),
                   FIELD(StageProgress, m_status_bar), FIELD(StageProgress, m_now_stage),
                   FIELD(StageProgress, m_next_stage), FIELD(StageProgress, fStart), FIELD(StageProgress, fEnd),
                   FIELD(StageProgress, fLerp), FIELD(StageProgress, fSpeed), FIELD(StageProgress, fPow),
                   FIELD(StageProgress, delay));
