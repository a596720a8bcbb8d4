/*
 * Follows a promotion card from hidden, through waiting for its list, to showing an app whose
 * store opens on a tap. The card takes its data from static state in HouseAdManager, so the tests
 * set flags and parse a list there and then look at the card's child objects. Opened addresses are
 * read back from Device.
 */
#include "studio/ui/HouseAdNative.h"

#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "studio/services/HouseAdManager.h"
#include "studio/services/PublishManager.h"
#include "tests/studio/ui/StudioScreens.h"

namespace {

class HouseAdNativeTest : public StudioScreenTest {
protected:
    // The base set-up runs first, before Make is used. A failed ASSERT here keeps the test body
    // from running, so the tests use card unchecked.
    void SetUp() override {
        StudioScreenTest::SetUp();
        cardObject = &Make("HouseAdNative");
        card = cardObject->GetComponent<HouseAdNative>();
        ASSERT_NE(card, nullptr);
    }
    bool Shown(const std::string& name) { return Below(*cardObject, name).activeSelf(); }
    GameObject* cardObject = nullptr;
    HouseAdNative* card = nullptr;
};

TEST_F(HouseAdNativeTest, TheCardHidesWithNothingToPromoteAndWaitsForTheList) {
    card->Init();
    EXPECT_FALSE(cardObject->activeSelf());

    // The flag alone changes nothing until Init is called again. With something to promote but no
    // list loaded, the card shows its loading state.
    HouseAdManager::HaveToShowNativeNormal = true;
    card->Init();
    EXPECT_TRUE(cardObject->activeSelf());
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("Ad"));
    EXPECT_FALSE(Shown("NoAd"));
}

TEST_F(HouseAdNativeTest, AParsedListShowsTheAppCountsTheShowingAndATapOpensItsStore) {
    // The fields are separated by tabs. From the last line, "game" returns as the end of the store
    // link and "Some Game" as the displayed name.
    HouseAdManager::LoadNativeDatas("h\thttps://cdn.example/v\nb\n\n\tgame\t\t\t\tgame.mp4\tSome Game\tabout it");
    // Data and flag are in place before the end action is invoked, so the listening card finds the
    // list ready.
    HouseAdManager::LoadedNativeData = true;
    HouseAdManager::LoadNativeDataEndAction.Invoke();   // the web loading tells the cards
    EXPECT_TRUE(Shown("Ad"));
    EXPECT_EQ(card->gameName->text, "Some Game");
    EXPECT_EQ(HouseAdManager::NativeShowNum(), 1);
    EXPECT_EQ(card->StoreLink(), std::string(PublishManager::AndroidStorePrefix) + "com.quillfern.game");

    // Clears what Device recorded so far, so the list compared below holds only the tap's address.
    Device::Reset();
    cardObject->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(HouseAdManager::NativeClicked());
    EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{card->StoreLink()});

    // Resets the flag so that a second tap, if it were accepted, would be noticed.
    HouseAdManager::NativeClicked(false);
    Below(*cardObject, "NoAd").SetActive(true);
    card->OnClickButton();
    EXPECT_FALSE(HouseAdManager::NativeClicked()) << "nothing while the empty state shows";
    EXPECT_EQ(Device::OpenedUrls().size(), 1u);
}

}  // namespace
