/*
 * Checks the sprite lookup of the atlas service and its colour measures over part of a texture.
 * The lookup test needs the "Pool" scene, where a later second atlas switches itself off. The
 * colour tests are static calls on a small texture built in memory, so they need no scene. Both
 * measures skip transparent pixels and give white when no pixel is left to count.
 */
#include "studio/services/SpriteAtlasManager.h"

#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"
#include "tests/studio/ui/StudioLibScene.h"

#include <memory>

namespace {

class SpriteAtlasManagerTest : public StudioLibTest {
protected:
    void SetUp() override {
        StudioLibTest::SetUp();
        Load("Pool");
        ASSERT_TRUE(SpriteAtlasManager::Instance);
    }
    // Turns a missing sprite into text, so a failed lookup shows up as a readable mismatch instead
    // of a null access.
    static std::string NameOf(const Sprite* sprite) { return sprite ? sprite->name : "(none)"; }
};

TEST_F(SpriteAtlasManagerTest, SpritesByNameNumberAndStage) {
    const SpriteAtlasManager& atlas = *SpriteAtlasManager::Instance;
    EXPECT_FALSE(Find("LaterAtlas").activeSelf());
    // Numbers are padded to at least two digits: 7 becomes "07", while 123 keeps its three.
    EXPECT_EQ(NameOf(atlas.GetGrouperPreview(7)), "07");
    EXPECT_EQ(NameOf(atlas.GetGrouperPreview(12)), "12");
    EXPECT_EQ(NameOf(atlas.GetGrouperPreview(123)), "123");
    EXPECT_EQ(NameOf(atlas.GetStageThumbnail(3)), "Stage_03");
    EXPECT_EQ(NameOf(atlas.GetStageThumbnail(7)), "Stage_07");
    EXPECT_EQ(atlas.GetStageThumbnail(4), nullptr);
    EXPECT_EQ(atlas.GetSprite("Nobody"), nullptr);
    // "Hero(Clone)" is listed as "Hero"; the later "Hero" replaces it.
    const Sprite* hero = atlas.GetSprite("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name, "Hero");
}

// A 4 x 4 texture: the left half opaque red, the right half opaque blue, with
// one transparent pixel at (3, 3) and a second blue shade at (2, 0).
std::unique_ptr<Texture2D> MakeTexture() {
    auto made = std::make_unique<Texture2D>(4, 4);
    Texture2D& texture = *made;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Pixels lie row by row with four bytes each, so (3, 3) starts at byte (3 * 4 + 3) * 4
            // = 60.
            uint8_t* pixel = &texture.pixels[static_cast<size_t>(y * 4 + x) * 4];
            pixel[0] = x < 2 ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = x < 2 ? 0 : 255;
            pixel[3] = 255;
        }
    // Byte 63 is the alpha of (3, 3), and byte 10 on the next line is the blue of (2, 0).
    texture.pixels[(3 * 4 + 3) * 4 + 3] = 0;
    texture.pixels[(0 * 4 + 2) * 4 + 2] = 128;
    return made;
}

TEST(SpriteAtlasManager, ColourMeasuresOverTheOpaquePixelsOfARectangle) {
    const auto made = MakeTexture();
    const Texture2D& texture = *made;
    struct Case {
        const char* name;
        Rect rect;
        Color wantMost, wantAverage;
    };
    const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // "MostlyBlue" covers six pixels: two red, three full blue and one of the darker shade. Shades
    // count separately, so blue wins by three to two, and the average blue is (128 + 765) / (6 *
    // 255), about 0.58. "PastTheEdges" is cut down to the transparent pixel (3, 3). "RightColumns"
    // leaves that pixel out of its average, which therefore stays pure blue.
    const Case cases[] = {
        {"HalfAndHalf", {0, 1, 4, 2}, red, {0.5f, 0, 0.5f, 1}},   // rows 1 and 2: four red, four blue; red met first
        {"MostlyBlue", {1, 0, 3, 2}, blue, {1 / 3.0f, 0, (128 + 3 * 255) / 1530.0f, 1}},
        {"Transparent", {3, 3, 1, 1}, white, white},
        {"Empty", {2, 2, 0, 0}, white, white},
        {"PastTheEdges", {3, 3, 9, 9}, white, white},
        {"RightColumns", {2, 1, 2, 3}, blue, blue},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Color most = SpriteAtlasManager::GetMostColor(texture, row.rect);
        const Color average = SpriteAtlasManager::GetAverageColor(texture, row.rect);
        EXPECT_NEAR(most.r, row.wantMost.r, 1e-4f);
        EXPECT_NEAR(most.b, row.wantMost.b, 1e-4f);
        EXPECT_FLOAT_EQ(most.a, 1.0f);
        EXPECT_NEAR(average.r, row.wantAverage.r, 1e-4f);
        EXPECT_NEAR(average.g, row.wantAverage.g, 1e-4f);
        EXPECT_NEAR(average.b, row.wantAverage.b, 1e-4f);
        EXPECT_FLOAT_EQ(average.a, 1.0f);
    }
}

}  // namespace
