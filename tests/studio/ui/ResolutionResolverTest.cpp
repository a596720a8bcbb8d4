/*
 * Loads a scene at a chosen screen ratio and checks the position, size, scale and insets its
 * objects end up with. The ratio is static and takes effect during loading, so LoadAt sets it
 * first. TearDown puts it back to 0, the value at which nothing is applied, so that it does not
 * leak into later tests.
 */
#include "studio/ui/ResolutionResolver.h"

#include "platform/ui/RectTransform.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/RectTransformByResolution.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

class ResolutionResolverTest : public StudioLibTest {
protected:
    void TearDown() override {
        DeviceManager::ScreenRatio = 0.0f;
        StudioLibTest::TearDown();
    }
    void LoadAt(float ratio) {
        DeviceManager::ScreenRatio = ratio;
        Load("Resolution");
    }
    static RectTransform& Rect(const std::string& name) { return *RectTransform::Of(&Find(name).transform()); }
};

TEST_F(ResolutionResolverTest, EachAspectClassAppliesItsOwnValuesAndAnUnmeasuredScreenNone) {
    struct Case {
        const char* name;
        float ratio;
        float wantX;
    };
    // Class limits: iPad below 1.45, galaxy tab below 1.7, standard below 1.9, galaxy from 1.9.
    const Case cases[] = {{"Unmeasured", 0.0f, 40}, {"Ipad", 1.44f, 4},     {"GalaxyTabFrom", 1.45f, 3},
                          {"GalaxyTab", 1.69f, 3},  {"StandardFrom", 1.7f, 1}, {"Standard", 1.89f, 1},
                          {"GalaxyFrom", 1.9f, 2}};
    // A limit belongs to the class it opens: 1.44 still gives x 4, while 1.45 gives 3. The y of 10
    // is the same in each row.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        LoadAt(row.ratio);
        ExpectNear(Rect("ByClass").anchoredPosition(), {row.wantX, 10});
    }
}

TEST_F(ResolutionResolverTest, ZeroComponentsKeepWhatTheElementHas) {
    LoadAt(1.8f);
    RectTransform& keepsX = Rect("KeepsX");
    ExpectNear(keepsX.anchoredPosition(), {40, 300});
    ExpectNear(keepsX.sizeDelta, {200, 500});
    EXPECT_FLOAT_EQ(Vector3(keepsX.localScale).x, 2.0f);
    const ResolutionInfo& applied = Get<ResolutionResolver>("KeepsX").CurResolutionInfo();
    // The info still holds the configured 0 for x; the kept 40 shows on the rectangle alone.
    ExpectNear(applied.Pos, {0, 300});
    ExpectNear(Rect("Still").anchoredPosition(), {40, 10});
    EXPECT_FLOAT_EQ(Vector3(Rect("Still").localScale).x, 1.0f);

    // Insets through the per-class fields of the rectangle component.
    RectTransform& insets = Rect("Insets");
    // Right and top insets come out negative in offsetMax, here 30 and 40.
    ExpectNear(insets.offsetMin(), {20, 0});
    ExpectNear(insets.offsetMax(), {-30, -40});
}

TEST_F(ResolutionResolverTest, APlainObjectMovesInItsPlaneAndSkipsSizeAndInsets) {
    LoadAt(1.8f);
    const Vector3 position = Find("Plain").transform().localPosition;
    EXPECT_NEAR(position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(position.z, 0.0f, 1e-4f);
    // Skipping size and insets for want of a RectTransform must stay silent.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(ResolutionResolverTest, ValuesAreAppliedOnceOnly) {
    LoadAt(1.8f);
    ResolutionResolver& resolver = Get<ResolutionResolver>("ByClass");
    // Applying again would bring x back to 1, the value for ratio 1.8, so (9, 9) surviving shows
    // that Init changed nothing.
    Rect("ByClass").SetAnchoredPosition(Vector2(9, 9));
    resolver.Init();
    ExpectNear(Rect("ByClass").anchoredPosition(), {9, 9});
}

}  // namespace
