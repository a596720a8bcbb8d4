/*
 * Checks that an atlas loaded from content finds its sprites by name, keeps them in order, and
 * answers null for an unknown name with a single log line.
 */
#include "platform/ui/Sprite.h"

#include "platform/content/Resources.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

class SpriteAtlasTest : public UiTest {};

TEST_F(SpriteAtlasTest, GivesItsSpritesByName) {
    const SpriteAtlas* flags = Resources::Load<SpriteAtlas>("Atlases/Flags");
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->name, "Flags");
    ASSERT_EQ(flags->spriteCount(), 3);
    const Sprite* korea = flags->GetSprite("Korea");
    ASSERT_NE(korea, nullptr);
    EXPECT_EQ(korea->rect, (Rect{0, 0, 64, 40}));
    // The name holds a typographic apostrophe, not the ASCII one, so the lookup has to match text
    // beyond ASCII.
    const Sprite* ivory = flags->GetSprite("Cote d\u2019Ivoire");
    ASSERT_NE(ivory, nullptr);
    EXPECT_EQ(ivory->rect, (Rect{64, 0, 64, 40}));
    // A bare name is a placeholder with no area.
    const Sprite* reunion = flags->GetSprite("Reunion");
    ASSERT_NE(reunion, nullptr);
    EXPECT_EQ(reunion->rect.width, 0.0f);
    // Compares pointers: the list and the lookup by name must give the same object, not equal
    // copies.
    EXPECT_EQ(flags->GetSprites()[1], reunion);
}

TEST_F(SpriteAtlasTest, AMissingSpriteIsNullWithOneLogLine) {
    const SpriteAtlas* flags = Resources::Load<SpriteAtlas>("Atlases/Flags");
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->GetSprite("Atlantis"), nullptr);
    // Asked twice on purpose, so that the count of one below proves the repeat is silent.
    EXPECT_EQ(flags->GetSprite("Atlantis"), nullptr);
    EXPECT_EQ(game->log.Count("SpriteAtlas: [Flags] has no sprite [Atlantis]"), 1);
}

}  // namespace
