/*
 * Picks the page at click time, not at creation: each click asks whether the SDK is connected, so
 * the same button can open url early in a run and the SDK's page later.
 */
#include "framework/ui/ButtonPrivacyPolicy.h"

#include "framework/services/TessellonEventListener.h"
#include "framework/ui/ViewConfig.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Application.h"
#include "platform/sdk/PublisherSdk.h"

void ButtonPrivacyPolicy::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_view = GetComponentInParent<ViewConfig>();
}

bool ButtonPrivacyPolicy::ONCLICK() {
    if (TessellonEventListener::IsConnect()) PublisherSdk::OpenPrivacyPolicy();
    else Application::OpenURL(url);   // an empty or unsafe address is refused with a log line
    return true;
}

REGISTER_COMPONENT(ButtonPrivacyPolicy, ButtonBehaviour, FIELD(ButtonPrivacyPolicy, url));
