/*
 * Checks that a UI host clones its screen templates, finds them by class and passes the back key
 * to one active screen. The classes below are registered so that the "Screens" scene can create
 * them by name. Screens report a back press in a shared list, which the test compares after each
 * change of what is shown.
 */
#include "studio/ui/BaseUI.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>

namespace {

// The list lasts for the whole program, so SetUp clears it before the scene is loaded.
std::vector<std::string>& BackPresses() {
    static std::vector<std::string> presses;
    return presses;
}

class FirstScreen : public BaseScreen {
public:
    int inits = 0;
    void Init() override { ++inits; }
    void OnClickBackButton() override { BackPresses().push_back(gameObject().name); }
};

class SecondScreen : public FirstScreen {};

class Host : public BaseUI {};

REGISTER_COMPONENT(FirstScreen, BaseScreen);
REGISTER_COMPONENT(SecondScreen, FirstScreen);
REGISTER_COMPONENT(Host, BaseUI, FIELD(Host, screenTemplates));

class BaseUITest : public EngineTest {
protected:
    std::string Content() override { return TestContent("screens"); }
    void SetUp() override {
        BackPresses().clear();
        EngineTest::SetUp();
        SceneManager::LoadScene("Screens");
        game->RunFrames(1);
        host = GameObject::FindObjectOfType<Host>();
    }
    Host* host = nullptr;
};

TEST_F(BaseUITest, ClonesItsScreensFindsThemByClassAndSendsTheBackKeyToTheLastActive) {
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->screens.size(), 3u);
    EXPECT_EQ(host->screens[0]->gameObject().name, "Title") << "the clone suffix is removed";
    EXPECT_EQ(host->screens[0]->transform().parent(), &host->transform());
    // SecondScreen derives from FirstScreen, yet this finds screen 0: the lookup goes by the exact
    // class, not by what a screen could be cast to.
    EXPECT_EQ(host->GetScreen<FirstScreen>(), host->screens[0].Get());
    EXPECT_EQ(host->GetScreen<SecondScreen>(), host->screens[2].Get()) << "a later screen of a class replaces the earlier";
    host->Init();
    for (const auto& screen : host->screens) EXPECT_FALSE(screen->gameObject().activeSelf());
    host->screens[0]->Show();
    host->screens[2]->Show();
    // Screens 0 and 2 are both active, but only "Third" gets the press. Once it is hidden, the
    // next press reaches "Title".
    host->OnClickBackButton();
    EXPECT_THAT(BackPresses(), testing::ElementsAre("Third"));
    host->screens[2]->Hide();
    host->OnClickBackButton();
    EXPECT_THAT(BackPresses(), testing::ElementsAre("Third", "Title"));
}

}  // namespace
