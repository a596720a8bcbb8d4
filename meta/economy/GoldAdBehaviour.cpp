/*
 * Alternates between a cool-down, in which Tick counts fRatingTime down, and an idle state, in
 * which the component is disabled and a click can ask for a video. Rating enters the cool-down and
 * enables the component; Tick ends it at zero and disables the component again. The cycle closes
 * in funcAdReward, which pays through Gold::Take and calls Rating once more.
 */
#include "meta/economy/GoldAdBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/economy/Gold.h"
#include "meta/economy/uiGold.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"

#include <string>

void GoldAdBehaviour::OnBegin() {
    ItemBehaviour::OnBegin();
    if (Text* value = m_value.Get()) value->text = std::to_string(nValue);
    LibraryBase::Inactive(m_rating.Get());
    LibraryBase::Active(m_ad.Get());
    // Hides the video sign activated just above, so the button starts in its cool-down.
    Rating(30.0f);
}

void GoldAdBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void GoldAdBehaviour::Rating(float second) {
    fRatingTime = second;
    fBeforeTime = Time::time;
    LibraryBase::Active(m_rating.Get());
    LibraryBase::Inactive(m_hightlight.Get());
    LibraryBase::Inactive(m_ad.Get());
    Enable(true);
    Refresh();
}

void GoldAdBehaviour::Tick() {
    // The step is measured from the last one rather than taken as one frame's length, so game time
    // that passes between two ticks is counted in full.
    fRatingTime -= Time::time - fBeforeTime;
    fBeforeTime = Time::time;
    Refresh();
    if (fRatingTime > 0.0f) return;
    LibraryBase::Inactive(m_rating.Get());
    LibraryBase::Active(m_hightlight.Get());
    LibraryBase::Active(m_ad.Get());
    Enable(false);
}

void GoldAdBehaviour::Refresh() {
    Text* text = m_rating_time.Get();
    if (!text) return;
    const float rest = fRatingTime > 0.0f ? fRatingTime : 0.0f;
    // With 125.5 s left this gives 2 minutes and 5 seconds, shown as 02:05.
    const int minutes = static_cast<int>(rest / 60.0f);
    const int seconds = static_cast<int>(rest - 60.0f * static_cast<float>(minutes));
    // The text changes once a second; the frames between write nothing.
    const int shown = minutes * 60 + seconds;
    if (shown == shownSeconds && !text->text.empty()) return;
    shownSeconds = shown;
    text->text = LibraryBase::LetterWord(minutes, 2) + ":" + LibraryBase::LetterWord(seconds, 2);
}

bool GoldAdBehaviour::ONCLICK() {
    if (m_ad && m_ad->activeInHierarchy())
        TessellonEventListener::Ad("More_Coins", Callback(this, &GoldAdBehaviour::funcAdReward));
    return true;
}

void GoldAdBehaviour::funcAdReward(Var, Var) {
    // Gold::Take aims its coins at the counter's text, so the HUD counter is asked for first.
    InterfaceEventListener::Gold(true);
    if (uiGold* counter = InterfaceEventListener::GetGold())
        MessageQueue::ON(Callback(counter, &uiGold::funSlideout), {}, {}, 2.0f);
    // With nValue at 1000, 100 coins carry 10 gold each.
    Gold::Take(transform().position(), nValue);
    Rating(fRating);
}

REGISTER_COMPONENT(GoldAdBehaviour, ItemBehaviour, FIELD(GoldAdBehaviour, nValue), FIELD(GoldAdBehaviour, fRating),
                   FIELD(GoldAdBehaviour, m_value), FIELD(GoldAdBehaviour, m_rating_time),
                   FIELD(GoldAdBehaviour, m_rating), FIELD(GoldAdBehaviour, m_ad),
                   FIELD(GoldAdBehaviour, m_hightlight));
