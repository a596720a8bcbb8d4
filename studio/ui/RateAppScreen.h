#pragma once
// The rate-the-app dialog of the shared canvas: four or five stars send the player
// to the app's store page, three or fewer offer a feedback e-mail.

#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>
#include <string_view>

class Button;
class GameObject;
class RateAppBox;

class RateAppScreen : public Behaviour {
public:
    Ref<RateAppBox> rateAppBox;
    Ref<GameObject> sendEmailBox;   // the feedback panel
    Ref<Button> yesButton;
    Ref<Button> noButton;
    std::string mailAddress;        // the studio's support address
    std::string mailSubject;        // built when Yes is pressed
    std::string mailBody;

    // Opens on the star box; the callback runs when the player picks Not now.
    void Show(std::function<void()> notNowAction);
    // The back key: closes the star box (and with it the dialog) or the feedback panel.
    void OnClickBackButton();
    void OnClickSubmitButton(int starNum);
    // Writes the feedback mail and closes.
    void OnClickYesButton();
    void OnClickNoButton();
    // Percent-encodes text as a form value, with spaces as "%20".
    [[nodiscard]] static std::string EscapeURL(std::string_view text);

protected:
    void OnCreated() override;
};
