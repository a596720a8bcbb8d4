/*
 * Runs a countdown on frame time and, once it drops below zero, removes its own object and asks
 * the publisher's SDK for the interstitial. ON creates the view only while no instance is
 * published. Refresh redraws label and ring from fTime, once on creation and then at the end of
 * each Tick.
 */
#include "meta/ads/ViewADCountdown.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/FillAmountBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOperations.h"

void ViewADCountdown::ON() {
    if (!This) MainUI::Create("ADCountdown");
}

void ViewADCountdown::ADPlay() {
    Trace::Line("interstitial");
    PublisherSdk::ShowInterstitial();
}

void ViewADCountdown::OnCreated() {
    Published::OnCreated();
    m_text = GetComponentInChildren<::Text>(true);
    m_fillAmount = GetComponentInChildren<FillAmountBehaviour>(true);
    Refresh();
}

void ViewADCountdown::Tick() {
    fTime -= Time::deltaTime;
    if (fTime < 0.0f) {
        LibraryBase::Destroy(&gameObject());
        // Refresh below still runs in this frame, so the time is set back to zero before the
        // ring's share is worked out.
        fTime = 0.0f;
        ADPlay();
    }
    Refresh();
}

void ViewADCountdown::Refresh() {
    if (::Text* text = m_text.Get()) {
        const int seconds = static_cast<int>(fTime);
        // Rewritten only when the shown second changes.
        char shown[8];
        // Whole seconds are cut, not rounded: 4.98 shows as 00:04.
        std::snprintf(shown, sizeof shown, "00:%02d", seconds < 0 ? 0 : seconds % 100);
        if (text->text != shown) text->text = shown;
    }
    if (FillAmountBehaviour* fill = m_fillAmount.Get()) fill->Set(fTime / kSeconds);
}

REGISTER_COMPONENT(ViewADCountdown, ViewBehaviour, FIELD(ViewADCountdown, fTime));
REGISTER_UI_OPERATION(ViewADCountdown, ADPlay);
