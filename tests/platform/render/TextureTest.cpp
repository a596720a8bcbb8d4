#include "platform/render/Texture.h"

#include "platform/content/ResourceCache.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/loop/Screen.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"

#include <gmock/gmock.h>

namespace {

// The RGBA of one pixel, rows counted from the bottom.
std::vector<int> PixelAt(const Texture& texture, int x, int y) {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x)) * 4;
    return {texture.pixels[at], texture.pixels[at + 1], texture.pixels[at + 2], texture.pixels[at + 3]};
}

class TextureTest : public EngineTest {};

TEST_F(TextureTest, AScreenReadIsOpaqueBlackAndStopsAtTheScreensEdge) {
    game->SetScreen(640, 360);
    Texture2D texture(4, 4);
    std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t{7});
    // The top-right corner of the screen: only its 2 x 2 pixels lie inside.
    texture.ReadPixels(638, 358, 4, 4, 0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inside = x < 2 && y < 2;
            EXPECT_THAT(PixelAt(texture, x, y), inside ? testing::ElementsAre(0, 0, 0, 255) : testing::ElementsAre(7, 7, 7, 7));
        }
    }
}

TEST_F(TextureTest, ReadPixelsCopiesTheActiveRenderTexture) {
    RenderTexture* source = RenderTexture::Create(3, 2, 24, "Source");
    for (size_t i = 0; i < source->pixels.size(); ++i) source->pixels[i] = static_cast<uint8_t>(i);
    RenderTexture::active = source;
    Texture2D texture(4, 4, TextureFormat::RGBA32, false);
    // Columns 1..2 of both rows, placed one pixel up and right.
    texture.ReadPixels(1, 0, 2, 2, 1, 1);
    EXPECT_THAT(PixelAt(texture, 1, 1), testing::ElementsAre(4, 5, 6, 7));      // source (1, 0)
    EXPECT_THAT(PixelAt(texture, 2, 1), testing::ElementsAre(8, 9, 10, 11));    // source (2, 0)
    EXPECT_THAT(PixelAt(texture, 1, 2), testing::ElementsAre(16, 17, 18, 19));  // source (1, 1)
    EXPECT_THAT(PixelAt(texture, 0, 0), testing::ElementsAre(0, 0, 0, 0)) << "outside the copy";
}

TEST_F(TextureTest, AnActiveRenderTextureThatIsGoneReadsAsTheScreen) {
    auto source = std::make_unique<RenderTexture>(8, 8);
    std::fill(source->pixels.begin(), source->pixels.end(), uint8_t{9});
    RenderTexture::active = source.get();
    source.reset();
    EXPECT_FALSE(RenderTexture::active);
    Texture2D texture(1, 1);
    texture.ReadPixels(0, 0, 1, 1, 0, 0);
    EXPECT_THAT(PixelAt(texture, 0, 0), testing::ElementsAre(0, 0, 0, 255));

    RenderTexture::active = RenderTexture::Create(2, 2, 24, "Target");
    game->Restart();
    EXPECT_FALSE(RenderTexture::active) << "a new run draws on the screen";
}

class ImageFiles : public EngineTest {
protected:
    std::string Content() override { return TestContent("textures"); }
};

TEST_F(ImageFiles, APngLoadsAsATextureWithItsSizeAndPixelsRowsFromTheBottom) {
    const Texture2D* texture = Resources::Load<Texture2D>("textures/QUAD");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Quad");
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_THAT(PixelAt(*texture, 0, 7), testing::ElementsAre(255, 0, 0, 255)) << "the file's first pixel is top left";
    EXPECT_THAT(PixelAt(*texture, 0, 0), testing::ElementsAre(200, 200, 200, 255));
    EXPECT_THAT(PixelAt(*texture, 12, 3), testing::ElementsAre(0, 255, 0, 128)) << "alpha kept as it is";
    EXPECT_EQ(Resources::Load<TextAsset>("Textures/Quad"), nullptr) << "an image is no text";
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 1);
}

TEST_F(ImageFiles, AFileThatIsNoReadablePngGivesNoTextureAndOneLogLine) {
    const char* const files[] = {"Cut", "Garbage", "Huge"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        LogCapture log;
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(Resources::Load<Texture>(std::string("Textures/") + file), nullptr);
        EXPECT_EQ(log.Count(std::string(file) + ".png"), 1);
        EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1);
    }
}

TEST_F(ImageFiles, ASpriteOnAPngShowsItsAreaAndOnABrokenOneStaysAPlaceholder) {
    const Sprite* right = Resources::Load<Sprite>("Sprites/Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->texture.Get(), Resources::Load<Texture>("Textures/Quad")) << "one texture, shared";
    EXPECT_EQ(right->rect, (Rect{8, 0, 8, 8}));

    const Sprite* lost = Resources::Load<Sprite>("Sprites/Lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->texture);
    EXPECT_EQ(game->log.Count("Cut.png"), 1);
}

}  // namespace
