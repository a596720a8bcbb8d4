/*
 * Checks the blinking start prompt of the Prompt scene: hidden first, then shown, gone after a
 * press and back again through Active. The tests find the prompt through its static This, which is
 * read after the scene has run a frame.
 */
#include "framework/ui/TabToStartBehaviour.h"

#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

namespace {

class TabToStartBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("tabtostart"); }
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::LoadScene("Prompt");
        game->RunFrames(1);
        prompt = TabToStartBehaviour::This.Get();
    }
    // True only when all graphics are present and enabled; an empty list counts as not shown, so a
    // prompt without graphics cannot pass as visible.
    bool Shown() const {
        for (const Ref<Graphic>& graphic : prompt->Graphics)
            if (!graphic || !graphic->enabled()) return false;
        return !prompt->Graphics.empty();
    }
    TabToStartBehaviour* prompt = nullptr;
};

TEST_F(TabToStartBehaviourTest, BlinksHiddenFirstAndGoesAtTheFirstPress) {
    ASSERT_NE(prompt, nullptr);
    ASSERT_EQ(prompt->Graphics.size(), 2u);
    // The two times fall in different phases of the blink: 0.5 s in the hidden one, 1.5 s in the
    // shown one.
    game->RunUntil([] { return Time::time >= 0.5f; });
    EXPECT_FALSE(Shown());
    game->RunUntil([] { return Time::time >= 1.5f; });
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(TabToStartBehaviour::Is());
    game->input.Tap({10, 10});
    game->RunFrames(2);
    EXPECT_FALSE(TabToStartBehaviour::Is());
    TabToStartBehaviour::Active();
    EXPECT_TRUE(TabToStartBehaviour::Is());
}

}  // namespace
