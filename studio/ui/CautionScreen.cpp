/*
 * Runs a reusable dialog whose buttons are wired once at creation, while each opening only swaps
 * texts and callbacks. A click closes the dialog first and then calls the stored callback, so
 * callbacks must be in place before the object is activated.
 */
#include "studio/ui/CautionScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void CautionScreen::OnCreated() {
    // The handler holds a Ref and tests it, so a click arriving when the Ref is empty does
    // nothing.
    if (okButton) okButton->onClick.Add([self = Ref<CautionScreen>(this)] {
        if (self) self->OnClickOkButton();
    });
    if (noButton) noButton->onClick.Add([self = Ref<CautionScreen>(this)] {
        if (self) self->OnClickNoButton();
    });
}

void CautionScreen::Show(std::optional<std::string> headText, std::optional<std::string> bodyText,
                         std::function<void()> okCallback, std::function<void()> noCallback, bool setNoButton) {
    if (head) {
        // An absent text hides its field; an empty but present string still shows it, with nothing
        // in it.
        head->gameObject().SetActive(headText.has_value());
        if (headText) head->text = *headText;
    }
    if (body) {
        body->gameObject().SetActive(bodyText.has_value());
        if (bodyText) body->text = *bodyText;
    }
    if (noButton) noButton->gameObject().SetActive(setNoButton);
    okButtonCallback = std::move(okCallback);
    noButtonCallback = std::move(noCallback);
    gameObject().SetActive(true);
}

void CautionScreen::Show(std::function<void()> okCallback) {
    // Only the OK callback changes; the No callback of an earlier opening stays stored.
    okButtonCallback = std::move(okCallback);
    gameObject().SetActive(true);
}

void CautionScreen::Show(std::function<void()> okCallback, std::function<void()> noCallback) {
    okButtonCallback = std::move(okCallback);
    noButtonCallback = std::move(noCallback);
    gameObject().SetActive(true);
}

void CautionScreen::OnClickOkButton() {
    // Closing must come before the callback: a callback that reopens the dialog, as the forced
    // update one does, would otherwise have its dialog hidden again at once.
    gameObject().SetActive(false);
    // Copied: the callback may open the dialog again with a new one.
    if (const auto callback = okButtonCallback) callback();
}

void CautionScreen::OnClickNoButton() {
    gameObject().SetActive(false);
    if (const auto callback = noButtonCallback) callback();
}

// Moves the rectangle horizontally only, keeping its current y; null is ignored.
void CautionScreen::SetAnchoredPositionX(RectTransform* rect, float x) {
    if (!rect) return;
    rect->SetAnchoredPosition(Vector2(x, rect->anchoredPosition().y));
}

REGISTER_COMPONENT(CautionScreen, BaseScreen, FIELD(CautionScreen, head), FIELD(CautionScreen, body),
                   FIELD(CautionScreen, okButton), FIELD(CautionScreen, noButton),
                   FIELD(CautionScreen, okButtonOnlyPosX), FIELD(CautionScreen, okButtonWithNoPosX),
                   FIELD(CautionScreen, noButtonPosX));
