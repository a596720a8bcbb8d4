/*
 * Checks when advertisement callbacks run, using a back end that loads and closes on command.
 * Static calls on AdManager reach the back end made by the test, which writes what it shows into
 * the same journal as the callbacks, so one list gives the whole order.
 */
#include "studio/services/AdManager.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// A back end whose advertisements are loaded or not as the test says and close when told.
class FakeAds : public AdManager {
public:
    bool loaded = true;
    bool bannerLoaded = false;
    // Not owned. It must be set before anything is shown, because the overrides below use it
    // unchecked; Make points it at the fixture's list.
    std::vector<std::string>* journal = nullptr;
    // Ends both kinds, so a test needs one call whichever is open. The reward is reported before
    // the close, although the callbacks run the other way round.
    void Close(bool rewarded) {
        FinishRewardedAd(rewarded);
        CloseRewardedAd(true);
        CloseInterstitialAd(true);
    }

protected:
    bool IsInterstitialAdLoaded() override { return loaded; }
    void ShowInterstitialAd() override { journal->push_back("shown"); }
    bool IsRewardedAdLoaded() override { return loaded; }
    void ShowRewardedAd() override { journal->push_back("shown"); }
    bool LoadBannerAdDetail() override { return true; }
    bool IsBannerAdLoaded() override { return bannerLoaded; }
    void ShowBannerAdDetail() override { journal->push_back("banner"); }
    void HideBannerAdDetail() override { journal->push_back("hidden"); }
};

class AdManagerTest : public EngineTest {
protected:
    FakeAds& Make() {
        FakeAds& ads = GameObject::Create("Ads").AddComponent<FakeAds>();
        ads.journal = &journal;
        return ads;
    }
    // Only the pointer is captured, so the text must outlive the callback; string literals do.
    std::function<void()> Note(const char* what) {
        return [this, what] { journal.push_back(what); };
    }
    std::vector<std::string> journal;
};

TEST_F(AdManagerTest, WithoutABackEndOnlyTheCloseCallbackRuns) {
    AdManager::ShowRewardedAd(Note("finish"), Note("close"));
    AdManager::ShowInterstitialAd(Note("closed"));
    AdManager::ShowBannerAd();
    AdManager::HideBannerAd();
    // No frame has run, so without a back end the callbacks come within the calls themselves, and
    // no reward is paid.
    EXPECT_THAT(journal, ElementsAre("close", "closed"));
}

TEST_F(AdManagerTest, ARewardedAdvertisementClosesFirstAndPaysSecond) {
    struct Case {
        const char* name;
        bool loaded, rewarded;
        std::vector<std::string> want;
    };
    const Case cases[] = {{"NotLoaded", false, true, {"close"}},
                          {"Rewarded", true, true, {"shown", "close", "finish"}},
                          {"Skipped", true, false, {"shown", "close"}}};
    // One back end serves all cases, so a reward left over from Rewarded would show up as "finish"
    // in Skipped.
    FakeAds& ads = Make();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        journal.clear();
        ads.loaded = row.loaded;
        AdManager::ShowRewardedAd(Note("finish"), Note("close"));
        game->RunFrames(3);
        // In the NotLoaded case nothing is open and "close" has already run, so this must add
        // nothing, even with a reward.
        ads.Close(row.rewarded);
        game->RunFrames(2);
        EXPECT_EQ(journal, row.want);
    }
}

TEST_F(AdManagerTest, InterstitialsWaitForTheirCloseAndBannersForTheirLoad) {
    FakeAds& ads = Make();
    AdManager::ShowInterstitialAd(Note("closed"));
    // Frames pass without a close, and the callback must still be waiting.
    game->RunFrames(3);
    EXPECT_THAT(journal, ElementsAre("shown"));
    ads.Close(false);
    game->RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("shown", "closed"));

    journal.clear();
    AdManager::ShowBannerAd();
    game->RunSeconds(2.0f);
    EXPECT_TRUE(journal.empty());
    ads.bannerLoaded = true;
    // The request made before the load is still pending and is met within this time, without a
    // second call.
    game->RunSeconds(1.1f);
    AdManager::HideBannerAd();
    EXPECT_THAT(journal, ElementsAre("banner", "hidden"));
}

}  // namespace
