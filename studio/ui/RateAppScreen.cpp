#include "studio/ui/RateAppScreen.h"

#include "platform/content/ComponentRegistry.h"

void RateAppScreen::Show(std::function<void()> notNowAction) {
    notNow = std::move(notNowAction);
    BaseScreen::Show();
}

void RateAppScreen::OnClickBackButton() {
    Hide();
    if (const auto callback = notNow) callback();
}

REGISTER_COMPONENT(RateAppScreen, BaseScreen);
