/*
 * Boots the shipped content as far as the main UI, then follows one notice through its life by way
 * of the static ON, Is and This of its class. The notice is opened twice, counted in the scene,
 * closed through its own button and opened again. A frame is run after opening and after closing,
 * before the scene is searched.
 */
#include "framework/ui/ViewNotOnline.h"

#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/MainUI.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

class ViewNotOnlineTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
    }
};

TEST_F(ViewNotOnlineTest, AtMostOneNoticeIsOpenAndItsCloseButtonEndsIt) {
    ViewNotOnline::ON();
    ViewNotOnline::ON();
    game->RunFrames(1);
    ASSERT_EQ(GameObject::FindObjectsOfType<ViewNotOnline>().size(), 1u);
    ViewNotOnline* notice = ViewNotOnline::This.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->GetComponentInChildren<Text>(), nullptr);

    // Pressing the real Button component tests the wiring from button to notice as well as the
    // closing itself.
    notice->GetComponentInChildren<ButtonClose>()->GetComponent<Button>()->Press();
    game->RunFrames(1);
    EXPECT_FALSE(ViewNotOnline::Is());
    EXPECT_TRUE(GameObject::FindObjectsOfType<ViewNotOnline>().empty());

    ViewNotOnline::ON();
    EXPECT_TRUE(ViewNotOnline::Is()) << "a closed notice can open again";
}

}  // namespace
