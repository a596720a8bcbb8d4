#include "stage/level/LAYER.h"

#include "platform/testing/TestEngine.h"
#include "stage/aim/CentreRay.h"

#include <gtest/gtest.h>

namespace {

// A build list without the game's layers: the shot's mask is empty rather than a shift
// by -1, and the run says once that no shot can meet a target.
TEST(LAYER, ABuildWithoutTheShotLayersLeavesTheMaskEmptyAndSaysSoOnce) {
    TestEngine game(TestContent("empty"));
    EXPECT_EQ(LAYER::TARGET, -1);
    EXPECT_EQ(LAYER::FIELD, -1);
    EXPECT_EQ(CentreRay::Layers(), 0);
    EXPECT_EQ(LAYER::Bit(-1), 0);
    EXPECT_EQ(LAYER::Bit(32), 0);

    LAYER::CheckShotLayers();
    LAYER::CheckShotLayers();
    EXPECT_EQ(game.log.Count("names no layer [Target]"), 1);
    EXPECT_EQ(game.log.Count("names no layer [Field]"), 1);
}

TEST(LAYER, TheGamesBuildListGivesBothShotLayersAndNoLine) {
    TestEngine game(GameContent());
    ASSERT_GE(LAYER::TARGET, 0);
    ASSERT_GE(LAYER::FIELD, 0);
    EXPECT_EQ(CentreRay::Layers(), LAYER::Bit(LAYER::TARGET) | LAYER::Bit(LAYER::FIELD));
    EXPECT_EQ(LAYER::Bit(31), static_cast<int>(1u << 31));
    LAYER::CheckShotLayers();
    EXPECT_FALSE(game.log.Contains("names no layer"));
}

}  // namespace
