#pragma once
// The studio library's dialog: a head and a body text with an OK button and an
// optional No button, each with a callback kept until the next opening.

#include "studio/ui/BaseScreen.h"

#include <functional>
#include <optional>
#include <string>

class Button;
class RectTransform;
class Text;

class CautionScreen : public BaseScreen {
public:
    Ref<Text> head;         // may be absent
    Ref<Text> body;         // may be absent
    Ref<Button> okButton;   // may be absent
    Ref<Button> noButton;   // shown only on request; may be absent
    float okButtonOnlyPosX = -80.0f;
    float okButtonWithNoPosX = -40.0f;
    float noButtonPosX = -340.0f;

    void Init() override {}
    // Opens only through the forms below.
    void Show() override {}
    void OnClickBackButton() override {}

    // The full opening: each text field shown exactly when its text is given, the No
    // button when asked, both callbacks replaced (an absent one clears it).
    void Show(std::optional<std::string> headText, std::optional<std::string> bodyText,
              std::function<void()> okCallback = {}, std::function<void()> noCallback = {}, bool setNoButton = false);
    // Replaces the OK callback and opens; texts and buttons stay as they were.
    void Show(std::function<void()> okCallback);
    void Show(std::function<void()> okCallback, std::function<void()> noCallback);
    // Closes, then runs the callback (which may open the dialog again).
    void OnClickOkButton();
    void OnClickNoButton();
    static void SetAnchoredPositionX(RectTransform* rect, float x);

protected:
    void OnCreated() override;

private:
    std::function<void()> okButtonCallback;
    std::function<void()> noButtonCallback;
};
