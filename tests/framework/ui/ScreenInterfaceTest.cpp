/*
 * Checks the scale figures and the canvas size that ScreenInterface gives for a screen. The scale
 * tests need nothing but a screen size, while Width and Height depend on the play object and its
 * canvas, so their tests load the Play scene or create a bare PlayBehaviour.
 */
#include "framework/ui/ScreenInterface.h"

#include "framework/app/PlayBehaviour.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class ScreenInterfaceTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("mainui"); }
};

TEST_F(ScreenInterfaceTest, TheScaleAndRateCompareTheScreenWithTheDesignSize) {
    struct Row {
        int width;
        int height;
        float size;
        float rate;
    };
    // The rate is 1024 divided by the width; the size is the smaller of that and 2048 divided by
    // the height. At 512 x 2048 these are 2.0 and 1.0, the one row where size and rate differ.
    const Row rows[] = {
        {1080, 1920, 0.948f, 0.948f},   // min(0.948, 1.067)
        {1536, 2048, 0.667f, 0.667f},   // min(0.667, 1.0)
        {512, 2048, 1.0f, 2.0f},        // the height term is the smaller
        {2048, 1024, 0.5f, 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + " x " + std::to_string(row.height));
        game->SetScreen(row.width, row.height);
        EXPECT_NEAR(ScreenInterface::GetScreenSize(), row.size, 5e-4f);
        EXPECT_NEAR(ScreenInterface::GetScreenRate(), row.rate, 5e-4f);
    }
}

TEST_F(ScreenInterfaceTest, AZeroSideGivesZero) {
    // The screen is never zero-sized; the guard is for a screen not yet known.
    game->ForceScreenSize(0, 1920);
    EXPECT_EQ(ScreenInterface::GetScreenSize(), 0.0f);
    EXPECT_EQ(ScreenInterface::GetScreenRate(), 0.0f);
    game->ForceScreenSize(1080, 0);
    EXPECT_EQ(ScreenInterface::GetScreenSize(), 0.0f);
    // The rate does not use the height, so a zero height leaves it at about 0.948 while the size
    // drops to 0.
    EXPECT_NEAR(ScreenInterface::GetScreenRate(), 1024.0f / 1080.0f, 1e-5f);
}

TEST_F(ScreenInterfaceTest, WidthAndHeightAreTheMainCanvasInCanvasUnits) {
    SceneManager::LoadScene("Play");
    game->RunFrames(1);
    // Two pixels a canvas unit.
    EXPECT_FLOAT_EQ(ScreenInterface::Width(), 540.0f);
    EXPECT_FLOAT_EQ(ScreenInterface::Height(), 960.0f);

    // The canvas follows a resize after a frame: 720 / 2 = 360 and 1280 / 2 = 640.
    game->SetScreen(720, 1280);
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(ScreenInterface::Width(), 360.0f);
    EXPECT_FLOAT_EQ(ScreenInterface::Height(), 640.0f);
}

TEST_F(ScreenInterfaceTest, WidthAndHeightAreZeroWhileThePlayObjectHasNoCanvas) {
    GameObject::Create("Play").AddComponent<PlayBehaviour>();
    // Makes sure the zeros below come from the missing canvas and not from a missing play object.
    ASSERT_TRUE(PlayBehaviourBase::This);
    EXPECT_EQ(ScreenInterface::Width(), 0.0f);
    EXPECT_EQ(ScreenInterface::Height(), 0.0f);
}

}  // namespace
