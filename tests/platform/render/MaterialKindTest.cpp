/*
 * Loads material files through the resource system and checks that good values arrive, while wrong
 * ones keep their defaults and are logged.
 */
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class MaterialKindTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("materials"); }
};

TEST_F(MaterialKindTest, AMaterialFileGivesItsShaderColourAndFileName) {
    const Material* tinted = Resources::Load<Material>("Materials/Tinted");
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->name, "Tinted");
    EXPECT_EQ(tinted->shader, "UI/Grayscale");
    EXPECT_FLOAT_EQ(tinted->color.g, 0.25f);
}

TEST_F(MaterialKindTest, BadValuesKeepTheDefaultsAndAreLogged) {
    // Wrong values do not fail the load: each is replaced by its default and logged once.
    const Material* broken = Resources::Load<Material>("Materials/Broken");
    ASSERT_NE(broken, nullptr) << "the file parses; only its values are wrong";
    EXPECT_EQ(broken->shader, "UI/Default");
    EXPECT_FLOAT_EQ(broken->color.r, 1.0f);
    EXPECT_EQ(game->log.Count("material shader is not text"), 1);
    EXPECT_EQ(game->log.Count("material colour is not a colour"), 1);

    // A file that is not an object at all yields no material, unlike one with bad values inside.
    EXPECT_EQ(Resources::Load<Material>("Materials/List"), nullptr);
    EXPECT_EQ(game->log.Count("a material is an object"), 1);
}

}  // namespace
