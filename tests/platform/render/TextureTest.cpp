/*
 * Checks the pixels that textures take from image files, from the active render texture and from
 * the screen. RenderTexture::active decides the source: while it is set, reads and captures copy
 * from it, otherwise they read the screen. That screen is black when headless, unless FakeWindow
 * installs a reader that fills in recognizable values. Captures of a black or unreadable screen
 * keep just their size, so tests ask KeepsPixels() before they look at pixels. Both the active
 * target and the installed reader are shared state that outlives a single call.
 */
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
    // Four bytes per pixel, row after row: in a texture 4 wide, pixel (1, 1) starts at (1 * 4 + 1)
    // * 4 = 20. The texture has to hold its pixels and the point has to lie inside it, since
    // nothing is checked here.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x)) * 4;
    return {texture.pixels[at], texture.pixels[at + 1], texture.pixels[at + 2], texture.pixels[at + 3]};
}

class TextureTest : public EngineTest {};

// A window's screen for the length of a test: every pixel reads (x, y, 1, 255), and
// each read is noted with the buffer it was handed.
struct FakeWindow {
    struct Read {
        int x, y, w, h;
        // Kept to compare addresses, which shows whether a capture was read directly into its own
        // buffer.
        const std::vector<uint8_t>* into;
    };
    std::vector<Read> reads;
    bool answers = true;

    FakeWindow() {
        // The reader captures this object by address, so it must not be called after the window is
        // gone; the destructor takes it out again.
        Texture2D::SetScreenReader([this](int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
            reads.push_back({x, y, w, h, &rgba});
            // The read is noted before this answer, so a failed attempt is counted too. The buffer
            // is left as it was handed in.
            if (!answers) return false;
            rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            for (int row = 0; row < h; ++row)
                for (int column = 0; column < w; ++column) {
                    const size_t at = (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(column)) * 4;
                    // A byte holds the coordinate modulo 256, so column 638 reads as 126. Tests on
                    // larger screens have to wrap their expected values likewise.
                    rgba[at] = static_cast<uint8_t>(x + column);
                    rgba[at + 1] = static_cast<uint8_t>(y + row);
                    rgba[at + 2] = 1;
                    rgba[at + 3] = 255;
                }
            return true;
        });
    }
    // An empty reader brings back the headless screen for whatever runs next.
    ~FakeWindow() { Texture2D::SetScreenReader({}); }
};

TEST_F(TextureTest, AScreenReadIsOpaqueBlackAndStopsAtTheScreensEdge) {
    game->SetScreen(640, 360);
    Texture2D texture(4, 4);
    // 7 marks pixels that the read must leave alone, as it is neither the black nor the opaque
    // alpha of the screen.
    std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t{7});
    // The top-right corner of the screen: only its 2 x 2 pixels lie inside.
    texture.ReadPixels(638, 358, 4, 4, 0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            // Columns 638 and 639 exist on a screen 640 wide, 640 and 641 do not; the same goes
            // for rows 358 and 359 of 360.
            const bool inside = x < 2 && y < 2;
            EXPECT_THAT(PixelAt(texture, x, y), inside ? testing::ElementsAre(0, 0, 0, 255) : testing::ElementsAre(7, 7, 7, 7));
        }
    }
}

TEST_F(TextureTest, ReadPixelsCopiesTheActiveRenderTexture) {
    RenderTexture* source = RenderTexture::Create(3, 2, 24, "Source");
    // Each byte holds its own index, so a copied pixel tells where it came from: (1, 1) in a
    // source 3 wide starts at byte (1 * 3 + 1) * 4 = 16.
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
    // The active target does not own the texture. Once the texture is destroyed the reference
    // reads as empty, and the next read falls back to the screen.
    source.reset();
    EXPECT_FALSE(RenderTexture::active);
    Texture2D texture(1, 1);
    texture.ReadPixels(0, 0, 1, 1, 0, 0);
    EXPECT_THAT(PixelAt(texture, 0, 0), testing::ElementsAre(0, 0, 0, 255));

    RenderTexture::active = RenderTexture::Create(2, 2, 24, "Target");
    // The target is still set when the game restarts, so the restart itself has to clear it.
    game->Restart();
    EXPECT_FALSE(RenderTexture::active) << "a new run draws on the screen";
}

// A read target set in one frame is gone in the next: a capture of the screen made
// then reads the (headless, black) screen and keeps no pixels of its own.
TEST_F(TextureTest, TheActiveRenderTextureLastsUntilTheFrameEnds) {
    RenderTexture* source = RenderTexture::Create(4, 4, 24, "Preview");
    RenderTexture::active = source;
    EXPECT_EQ(RenderTexture::active.Get(), source) << "within its frame";
    // The end of the frame clears the active target although the texture itself was not destroyed.
    game->RunFrames(1);
    EXPECT_FALSE(RenderTexture::active);
    std::unique_ptr<Texture2D> capture = Texture2D::CaptureScreen();
    EXPECT_EQ(capture->width(), Screen::width);
    EXPECT_FALSE(capture->KeepsPixels());
}

class ImageFiles : public EngineTest {
protected:
    std::string Content() override { return TestContent("textures"); }
};

TEST_F(ImageFiles, APngLoadsAsATextureWithItsSizeAndPixelsRowsFromTheBottom) {
    // The path's case differs from the file's, while the loaded name keeps the file's own
    // spelling.
    const Texture2D* texture = Resources::Load<Texture2D>("textures/QUAD");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Quad");
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    // Row 7 is the top one of 8, because rows count from the bottom while the file stores its top
    // row first.
    EXPECT_THAT(PixelAt(*texture, 0, 7), testing::ElementsAre(255, 0, 0, 255)) << "the file's first pixel is top left";
    EXPECT_THAT(PixelAt(*texture, 0, 0), testing::ElementsAre(200, 200, 200, 255));
    EXPECT_THAT(PixelAt(*texture, 12, 3), testing::ElementsAre(0, 255, 0, 128)) << "alpha kept as it is";
    EXPECT_EQ(Resources::Load<TextAsset>("Textures/Quad"), nullptr) << "an image is no text";
    // The count covers the whole test: one warning, with the image load and the request for it as
    // text taken together.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 1);
}

TEST_F(ImageFiles, AFileThatIsNoReadablePngGivesNoTextureAndOneLogLine) {
    const char* const files[] = {"Cut", "Garbage", "Huge"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // A fresh capture for each file keeps the counts apart.
        LogCapture log;
        // The second attempt has to fail without another line, so a failed load is reported once
        // and not on each request.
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
    // The right half of the 16 by 8 image, in pixels.
    EXPECT_EQ(right->rect, (Rect{8, 0, 8, 8}));

    // The sprite itself loads even though its image does not; it is left without a texture.
    const Sprite* lost = Resources::Load<Sprite>("Sprites/Lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(lost->texture);
    EXPECT_EQ(game->log.Count("Cut.png"), 1);
}

TEST_F(TextureTest, AHeadlessScreenCaptureKeepsNoPixelsUntilSomeAreReadIntoIt) {
    game->SetScreen(640, 360);
    std::unique_ptr<Texture2D> capture = Texture2D::CaptureScreen();
    EXPECT_EQ(capture->width(), 640);
    EXPECT_EQ(capture->height(), 360);
    EXPECT_FALSE(capture->KeepsPixels());
    EXPECT_TRUE(capture->pixels.empty()) << "the headless screen is black: nothing to keep";

    // Black read into a picture that already reads as black changes nothing, so no buffer is made
    // for it.
    capture->ReadPixels(0, 0, 640, 360, 0, 0);
    EXPECT_FALSE(capture->KeepsPixels()) << "the headless screen again";

    // A render texture's pixels land in opaque black pixels of the picture's own.
    RenderTexture* source = RenderTexture::Create(2, 1, 24, "Source");
    std::fill(source->pixels.begin(), source->pixels.end(), uint8_t{9});
    RenderTexture::active = source;
    // The first real pixels force a full buffer of 640 * 360 * 4 bytes. The 2 by 1 source lands on
    // (10, 20) and (11, 20), which makes (12, 20) the first pixel beside it.
    capture->ReadPixels(0, 0, 2, 1, 10, 20);
    ASSERT_TRUE(capture->KeepsPixels());
    ASSERT_EQ(capture->pixels.size(), size_t{640} * 360 * 4);
    EXPECT_THAT(PixelAt(*capture, 10, 20), testing::ElementsAre(9, 9, 9, 9));
    EXPECT_THAT(PixelAt(*capture, 12, 20), testing::ElementsAre(0, 0, 0, 255));
    EXPECT_THAT(PixelAt(*capture, 639, 359), testing::ElementsAre(0, 0, 0, 255));
}

TEST_F(TextureTest, ACaptureOfTheActiveRenderTargetCopiesItsPixelsAndOutsideItIsOpaqueBlack) {
    RenderTexture* source = RenderTexture::Create(3, 2, 24, "Source");
    // Counting from 1 leaves no byte at 0, so copied pixels cannot be mistaken for the cleared
    // ones below.
    for (size_t i = 0; i < source->pixels.size(); ++i) source->pixels[i] = static_cast<uint8_t>(i + 1);
    const std::vector<uint8_t> drawn = source->pixels;
    RenderTexture::active = source;

    std::unique_ptr<Texture2D> same = Texture2D::Capture(3, 2);
    EXPECT_EQ(same->pixels, drawn);
    // Clearing the source after the capture would show in the picture if both shared one buffer.
    std::fill(source->pixels.begin(), source->pixels.end(), uint8_t{0});
    EXPECT_EQ(same->pixels, drawn) << "a copy, not the target's own pixels";

    // One column and row more than the target: those read as the screen around it does.
    std::copy(drawn.begin(), drawn.end(), source->pixels.begin());
    std::unique_ptr<Texture2D> larger = Texture2D::Capture(4, 3);
    // The target's last pixel starts at byte (1 * 3 + 2) * 4 = 20, which holds 21. It has to sit
    // at (2, 1) in the wider picture too, so rows are copied one by one to their new places.
    EXPECT_THAT(PixelAt(*larger, 2, 1), testing::ElementsAre(21, 22, 23, 24));
    EXPECT_THAT(PixelAt(*larger, 3, 1), testing::ElementsAre(0, 0, 0, 255));
    EXPECT_THAT(PixelAt(*larger, 0, 2), testing::ElementsAre(0, 0, 0, 255));
    std::unique_ptr<Texture2D> smaller = Texture2D::Capture(2, 1);
    // The smaller capture takes the bottom left part: two pixels of row 0, bytes 1 to 8.
    EXPECT_THAT(smaller->pixels, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    RenderTexture::active = nullptr;
}

TEST_F(TextureTest, AWindowCaptureReadsTheScreenStraightIntoItsOwnBuffer) {
    // Both sides are below 256, so each pixel shows its plain coordinates without wrapping.
    game->SetScreen(64, 32);
    FakeWindow window;
    std::unique_ptr<Texture2D> capture = Texture2D::CaptureScreen();
    ASSERT_EQ(window.reads.size(), 1u);
    // A reference into the list of reads. The second capture below adds to that list and may move
    // its elements, so this has to be used before then.
    const FakeWindow::Read& read = window.reads[0];
    EXPECT_EQ(std::vector<int>({read.x, read.y, read.w, read.h}), std::vector<int>({0, 0, 64, 32}));
    EXPECT_EQ(read.into, &capture->pixels) << "no second buffer to copy from";
    ASSERT_TRUE(capture->KeepsPixels());
    EXPECT_THAT(PixelAt(*capture, 0, 0), testing::ElementsAre(0, 0, 1, 255));
    EXPECT_THAT(PixelAt(*capture, 63, 31), testing::ElementsAre(63, 31, 1, 255));

    // A window that cannot be read leaves a picture that reads as black, and keeps nothing.
    window.answers = false;
    // The failed read still gives a picture of the screen's size, just without a buffer.
    std::unique_ptr<Texture2D> failed = Texture2D::CaptureScreen();
    EXPECT_FALSE(failed->KeepsPixels());
    EXPECT_EQ(failed->width(), 64);
}

TEST_F(TextureTest, APartialWindowReadStopsAtTheScreensEdge) {
    game->SetScreen(640, 360);
    FakeWindow window;
    Texture2D texture(4, 4);
    std::fill(texture.pixels.begin(), texture.pixels.end(), uint8_t{7});
    // The top-right corner of the screen: its 2 x 2 pixels go one up and one right.
    texture.ReadPixels(638, 358, 4, 4, 1, 1);
    ASSERT_EQ(window.reads.size(), 1u);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
            // Texture pixel (1, 1) shows screen pixel (638, 358), stored as 638 % 256 = 126 and
            // 358 % 256 = 102. The offset of one comes from the target position given to the read.
            const int screenX = (638 + x - 1) % 256, screenY = (358 + y - 1) % 256;
            EXPECT_THAT(PixelAt(texture, x, y), inside ? testing::ElementsAre(screenX, screenY, 1, 255)
                                                       : testing::ElementsAre(7, 7, 7, 7));
        }
    }
}

}  // namespace
