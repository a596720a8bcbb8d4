#pragma once
// The star box of the rate-the-app dialog: one to five stars, Not now and Submit
// (which stays dimmed and unpressable while no star is chosen).

#include "platform/core/Event.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

class Button;
class RateStar;
class Text;

class RateAppBox : public Behaviour {
public:
    Ref<Button> notNowButton;
    Ref<Button> submitButton;
    Ref<Text> submitText;
    std::vector<Ref<RateStar>> rateStars;         // left to right
    std::vector<Ref<Button>> rateStarButtons;     // the stars' buttons, same order
    Event<int> SubmitAction;                      // the star count, on submit
    Event<> CloseAction;                          // on Not now and back, not on submit

    // Keeps the opener's Not-now callback, opens and clears the stars.
    void Show(std::function<void()> notNowAction);
    // Lights the first clickedNum stars.
    void OnClickStar(int clickedNum);
    void SetSubmitButtonActive(bool value);
    void Close();
    void OnClickNotNowButton();
    void OnClickSubmitButton();
    void OnClickBackButton() { Close(); }

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    std::function<void()> NotNowAction;
};
