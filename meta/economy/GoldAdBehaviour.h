#pragma once
// The gold-for-video button: pays `nValue` gold for a rewarded video, then waits out
// a cool-down of `fRating` seconds of game time shown as "mm:ss". A newly shown
// button first waits 30 s. The cool-down is not stored.

#include "meta/economy/ItemBehaviour.h"
#include "platform/core/Var.h"

class GoldAdBehaviour : public ItemBehaviour {
public:
    int nValue = 1000;            // gold per video
    float fRating = 180.0f;       // cool-down after a paid video, seconds
    Ref<Text> m_value;            // shows nValue
    Ref<Text> m_rating_time;      // the cool-down left
    Ref<GameObject> m_rating;     // the cool-down display
    Ref<GameObject> m_ad;         // the video sign; a click counts only while it shows
    Ref<GameObject> m_hightlight; // shown while a video can be watched
    float fRatingTime = 0.0f;     // cool-down left, seconds
    float fBeforeTime = 0.0f;     // game time of the last count-down step

    // Asks for the video "More_Coins" while the video sign shows. Answers true.
    bool ONCLICK() override;
    // Writes the cool-down left as two-digit minutes and seconds.
    void Refresh() override;
    // Starts a cool-down of that many seconds.
    void Rating(float second);
    void Enable(bool enable = true);
    // The video was watched: the gold flies to the counter and the cool-down starts.
    void funcAdReward(Var wParam, Var lParam);

protected:
    void OnBegin() override;
    void Tick() override;

private:
    int shownSeconds = -1;        // the whole seconds the cool-down text shows
};
