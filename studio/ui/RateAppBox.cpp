/*
 * Turns taps on a row of star buttons into a score and reports it through events. The lit state of
 * the stars is the only record of the choice: a tap relights the row, and submitting counts it
 * back. Show has to run for each opening, since it stores the Not-now callback and clears the
 * stars, while the button listeners are added once, at creation.
 */
#include "studio/ui/RateAppBox.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "studio/services/AccessManager.h"
#include "studio/ui/RateStar.h"

namespace {
constexpr float dimmedAlpha = 0.33f;
}  // namespace

void RateAppBox::OnCreated() {
    const Ref<RateAppBox> self(this);
    for (size_t i = 0; i < rateStarButtons.size(); ++i)
        if (rateStarButtons[i])
            rateStarButtons[i]->onClick.Add([self, i] {
                // Button indices start at 0 and star counts at 1: the third button (i = 2) passes
                // 3.
                if (self) self->OnClickStar(static_cast<int>(i) + 1);
            });
    if (notNowButton)
        notNowButton->onClick.Add([self] {
            if (self) self->OnClickNotNowButton();
        });
    if (submitButton)
        submitButton->onClick.Add([self] {
            if (self) self->OnClickSubmitButton();
        });
}

void RateAppBox::OnBegin() { SetSubmitButtonActive(false); }

void RateAppBox::Show(std::function<void()> notNowAction) {
    NotNowAction = std::move(notNowAction);
    gameObject().SetActive(true);
    // Zero unlights the row and disables Submit, so the choice of an earlier opening is dropped.
    OnClickStar(0);
}

void RateAppBox::OnClickStar(int clickedNum) {
    SetSubmitButtonActive(clickedNum != 0);
    for (size_t i = 0; i < rateStars.size(); ++i)
        if (rateStars[i]) rateStars[i]->Rate(static_cast<int>(i) < clickedNum);
}

void RateAppBox::SetSubmitButtonActive(bool value) {
    if (submitButton) submitButton->interactable = value;
    if (submitText) submitText->color.a = value ? 1.0f : dimmedAlpha;
}

void RateAppBox::Close() {
    gameObject().SetActive(false);
    CloseAction.Invoke();
}

void RateAppBox::OnClickNotNowButton() {
    // Calls a copy, which stays alive even if the callback calls Show and so replaces
    // NotNowAction.
    if (const auto notNow = NotNowAction) notNow();
    Close();
}

void RateAppBox::OnClickSubmitButton() {
    AccessManager::RateApp(true);
    int lit = 0;
    // Counts from the left and stops at the first unlit or missing star: three lit out of five
    // give 3.
    while (lit < static_cast<int>(rateStars.size()) && rateStars[static_cast<size_t>(lit)] &&
           rateStars[static_cast<size_t>(lit)]->rate())
        ++lit;
    SubmitAction.Invoke(lit);
}

REGISTER_COMPONENT(RateAppBox, Behaviour, FIELD(RateAppBox, notNowButton), FIELD(RateAppBox, submitButton),
                   FIELD(RateAppBox, submitText), FIELD(RateAppBox, rateStars), FIELD(RateAppBox, rateStarButtons));
