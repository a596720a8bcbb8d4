#pragma once
// The five-second warning before an interstitial (template "ADCountdown" on the main UI
// canvas): "00:04" … "00:00" with a draining ring; at its end the publisher's SDK shows
// the interstitial.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class FillAmountBehaviour;
class Text;

class ViewADCountdown : public Published<ViewADCountdown, ViewBehaviour> {
public:
    static constexpr float kSeconds = 5.0f;

    float fTime = kSeconds;               // seconds left
    Ref<::Text> m_text;                   // the first text among the children
    Ref<FillAmountBehaviour> m_fillAmount;

    // Opens the countdown unless it is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Shows an interstitial at once.
    static void ADPlay();
    // The text and the ring for the time left.
    void Refresh();

protected:
    void OnCreated() override;
    void Tick() override;
};
