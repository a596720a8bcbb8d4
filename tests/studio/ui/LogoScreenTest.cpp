/*
 * Tests how long a cover stays up, who is told when it goes, and that one cover at a time is in
 * charge. The covers are built in code without a scene, and the static Active and Instance are
 * read while the engine runs for set spans of time.
 */
#include "studio/ui/LogoScreen.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class LogoScreenTest : public EngineTest {};

TEST_F(LogoScreenTest, HidesAfterItsShowTimeOfRealTimeAndTellsItsListeners) {
    LogoScreen& cover = GameObject::Create("Cover").AddComponent<LogoScreen>();
    int told = 0;
    cover.DeactivateAction.Add([&] { ++told; });
    // Stops game time, so the cover can hide only if it counts real time. The default show time
    // must fall between 1.9 and 2.1 seconds.
    Time::timeScale = 0.0f;
    game->RunSeconds(1.9f);
    EXPECT_TRUE(LogoScreen::Active());
    game->RunSeconds(0.2f);
    EXPECT_FALSE(LogoScreen::Active());
    EXPECT_EQ(told, 1);
    game->RunSeconds(3.0f);
    EXPECT_EQ(told, 1);
}

TEST_F(LogoScreenTest, AShowTimeSetBeforeItsFirstFrameHoldsAndOneSetLaterDoesNot) {
    LogoScreen& cover = GameObject::Create("Cover").AddComponent<LogoScreen>();
    cover.showTime = 9999.0f;
    game->RunSeconds(60.0f);
    EXPECT_TRUE(LogoScreen::Active());

    // Ends the first engine before the next is made; assigning directly would construct the new
    // one while the old still lived.
    game.reset();
    game = std::make_unique<TestEngine>(TestContent("empty"));
    LogoScreen& late = GameObject::Create("Cover").AddComponent<LogoScreen>();
    // The show time is taken over in this first frame, so the large value set afterwards has no
    // effect and the cover goes after the default time.
    game->RunFrames(1);
    late.showTime = 9999.0f;
    game->RunSeconds(2.1f);
    EXPECT_FALSE(LogoScreen::Active());
}

TEST_F(LogoScreenTest, ASecondCoverSwitchesItselfOffAndADestroyedCoverTellsNobody) {
    LogoScreen& first = GameObject::Create("First").AddComponent<LogoScreen>();
    GameObject& secondObject = GameObject::Create("Second");
    secondObject.AddComponent<LogoScreen>();
    // No frame has run since the component was added, so the second cover must switch its object
    // off during its creation.
    EXPECT_FALSE(secondObject.activeSelf());
    EXPECT_EQ(LogoScreen::Instance.Get(), &first);
    int told = 0;
    first.DeactivateAction.Add([&] { ++told; });
    // Destroying the cover is not the same as its time running out: the listener stays uncalled,
    // though Active turns false.
    Object::Destroy(&first.gameObject());
    game->RunSeconds(3.0f);
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(LogoScreen::Active());
}

}  // namespace
