#pragma once
// Opens the privacy policy: the publisher SDK's own page once the SDK is ready,
// otherwise our web page in the device's browser.

#include "framework/ui/ButtonBehaviour.h"

#include <string>

class ViewConfig;

class ButtonPrivacyPolicy : public ButtonBehaviour {
public:
    Ref<ViewConfig> m_view;
    std::string url;   // our privacy-policy web page, set in the template

    void OnCreated() override;
    bool ONCLICK() override;
    [[nodiscard]] ViewConfig* View() const { return m_view.Get(); }
};
