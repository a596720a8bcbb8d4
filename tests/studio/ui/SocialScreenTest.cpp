/*
 * Follows the social screen from a button press to its two callbacks, which record into taken and
 * closed. A page button hands out the character at once and closes the screen two seconds later
 * with true, while NotNow closes it immediately with false. SetUp adds a GameManager before it
 * makes the screen, and sets both callbacks before Show. SocialScreen::Instance keeps the first
 * screen, and a second one gives way to it.
 */
#include "studio/ui/SocialScreen.h"

#include "platform/device/Device.h"
#include "platform/prefs/PlayerPrefs.h"
#include "studio/services/AccessManager.h"
#include "studio/services/GameManager.h"
#include "studio/services/PublishManager.h"
#include "tests/studio/ui/StudioScreens.h"

namespace {

class SocialScreenTest : public StudioScreenTest {
protected:
    void SetUp() override {
        StudioScreenTest::SetUp();
        GameObject::Create("Shell").AddComponent<GameManager>();
        root = &Make("SocialScreen");
        root->SetActive(true);
        screen = root->GetComponent<SocialScreen>();
        ASSERT_EQ(SocialScreen::Instance.Get(), screen);
        screen->TakeAction = [this](int id) { taken.push_back(id); };
        screen->CloseAction = [this](bool took) { closed.push_back(took); };
        screen->Show();
    }
    GameObject* root = nullptr;
    SocialScreen* screen = nullptr;
    std::vector<int> taken;
    std::vector<bool> closed;
};

TEST_F(SocialScreenTest, APageVisitHandsTheCharacterOutAndClosesTwoSecondsLater) {
    struct Case {
        const char* button;
        const char* page;
        bool online;
    };
    // The offline row opens no page but still hands out the character and closes with true.
    const Case cases[] = {{"Instagram", PublishManager::InstagramPage, true},
                          {"Facebook", PublishManager::FacebookPage, true},
                          {"Twitter", PublishManager::TwitterPage, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.button);
        Device::Reset();
        taken.clear();
        closed.clear();
        // Each row starts over: the stored value is dropped here, and Show reopens the screen that
        // the row before closed.
        PlayerPrefs::DeleteKey("Social");
        if (!row.online) Device::SetReachability(NetworkReachability::NotReachable);
        screen->Show();
        Press(*root, row.button);
        EXPECT_EQ(taken, std::vector<int>{1});
        EXPECT_TRUE(AccessManager::Social());
        EXPECT_EQ(Device::OpenedUrls().size(), row.online ? 1u : 0u);
        if (row.online) {
            EXPECT_EQ(Device::OpenedUrls()[0], row.page);
        }

        // 1.9 s is just short of the two seconds, so both ways of closing are ignored; 0.2 s more
        // makes 2.1 s. A single true in closed shows that the ignored presses added nothing.
        game->RunSeconds(1.9f);
        Press(*root, "NotNow");
        screen->OnClickBackButton();
        EXPECT_TRUE(root->activeSelf()) << "the hand-out takes its two seconds";
        EXPECT_TRUE(closed.empty());
        game->RunSeconds(0.2f);
        EXPECT_FALSE(root->activeSelf());
        EXPECT_EQ(closed, std::vector<bool>{true});
    }
}

TEST_F(SocialScreenTest, NotNowClosesAtOnceWithoutTheCharacter) {
    Press(*root, "NotNow");
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, std::vector<bool>{false});
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(SocialScreen::CharacterId(), 1);
}

TEST_F(SocialScreenTest, ASecondSocialScreenSwitchesItselfOff) {
    GameObject& second = Make("SocialScreen");
    second.SetActive(true);
    // No frame runs in between: the second screen is already off when SetActive returns.
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(SocialScreen::Instance.Get(), screen);
}

}  // namespace
