#pragma once
// The rate-the-app dialog of the shared canvas.

#include "studio/ui/BaseScreen.h"

#include <functional>

class RateAppScreen : public BaseScreen {
public:
    void Init() override {}
    // Opens, keeping the callback of its Not-now button.
    void Show(std::function<void()> notNowAction);
    // The back key closes the dialog as Not now.
    void OnClickBackButton() override;

private:
    std::function<void()> notNow;
};
