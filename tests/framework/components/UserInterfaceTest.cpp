/*
 * Checks the static gate that lets the interface respond: it is open when active is true and the
 * game clock has reached the delay. Delay stores a point in time, so a new call replaces the old
 * one.
 */
#include "framework/components/UserInterface.h"

#include "platform/loop/Time.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class UserInterfaceTest : public EngineTest {};

TEST_F(UserInterfaceTest, TheDelayBlocksUntilTheGameClockReachesIt) {
    game->RunSeconds(1.0f);
    UserInterface::Delay(0.5f);
    // About 1.5: the one second already run plus 0.5.
    const float until = UserInterface::delay;
    EXPECT_FALSE(UserInterface::Is());
    UserInterface::Set(true);
    EXPECT_FALSE(UserInterface::Is()) << "opening does not cut the delay short";
    game->RunUntil([&] { return Time::time >= until; });
    EXPECT_TRUE(UserInterface::Is()) << "open at the moment the clock equals the delay";

    UserInterface::Delay(5.0f);
    UserInterface::Delay(0.2f);
    game->RunSeconds(0.25f);
    EXPECT_TRUE(UserInterface::Is()) << "a later, shorter delay replaces the earlier";
    UserInterface::Delay(-1.0f);
    EXPECT_TRUE(UserInterface::Is());
    UserInterface::Delay(0.0f);
    EXPECT_TRUE(UserInterface::Is());
}

TEST_F(UserInterfaceTest, AClosedGateStaysClosedAfterItsDelayAndOnlyABoxedBoolSetsIt) {
    UserInterface::Set(false);
    UserInterface::Delay(0.1f);
    game->RunSeconds(0.5f);
    EXPECT_FALSE(UserInterface::Is());
    // An int, a string and an empty value are ignored; none is converted to true.
    UserInterface::funcSet(Var::Box(1), {});
    UserInterface::funcSet(Var::Box("true"), {});
    UserInterface::funcSet({}, {});
    EXPECT_FALSE(UserInterface::active);
    UserInterface::funcSet(Var::Box(true), {});
    EXPECT_TRUE(UserInterface::Is());
}

}  // namespace
