/*
 * Checks that an image's fill amount ends up between 0 and 1 when set by code, and that an image
 * loaded from a scene carries the expected fill, type, sprite and material.
 */
#include "platform/ui/Image.h"

#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <limits>

namespace {

struct FillCase {
    const char* name;
    float in;
    float want;
};
// Not-a-number needs its own row: every ordered comparison with it is false, so a clamp built on
// comparisons alone could let it through. It has to come out as 0.
const FillCase fillCases[] = {{"Below", -0.5f, 0.0f},
                              {"Inside", 0.4f, 0.4f},
                              {"Above", 3.0f, 1.0f},
                              {"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f}};

void PrintTo(const FillCase& row, std::ostream* os) { *os << row.name; }

class ImageFill : public UiTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, KeepsTheFillInTheUnitRange) {
    auto& image = GameObject::Create("Image").AddComponent<Image>();
    image.SetFillAmount(GetParam().in);
    EXPECT_FLOAT_EQ(image.fillAmount(), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageFill, testing::ValuesIn(fillCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ImageTest : public UiTest {};

TEST_F(ImageTest, ContentGivesTheSpriteTypeAndAClampedFill) {
    Load("Sprites");
    const auto& image = Get<Image>("Coin");
    EXPECT_FLOAT_EQ(image.fillAmount(), 1.0f);
    EXPECT_EQ(image.type, Image::Type::Filled);
    // Stops the test here when there is no sprite, since the next lines read through it.
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->name, "Coin");
    EXPECT_EQ(image.sprite->rect, (Rect{0, 0, 32, 32}));
    EXPECT_FLOAT_EQ(image.sprite->pixelsPerUnit, 50.0f);
    EXPECT_EQ(image.materialForRendering().name, "Default UI Material");
}

}  // namespace
