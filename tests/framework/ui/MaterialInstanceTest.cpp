/*
 * Checks that a MaterialInstance gives the graphic beside it a private copy of its material and is
 * gone itself a frame later. Made assembles an object around a given material and activates it
 * last; the tests then compare material pointers and values at once, and look for the component
 * after a frame has run. A null material and the default UI material come through unchanged.
 */
#include "framework/ui/MaterialInstance.h"

#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class MaterialInstanceTest : public EngineTest {
protected:
    // An object whose image draws with `material` and carries a MaterialInstance.
    static Image& Made(const std::string& name, Material* material) {
        GameObject& object = GameObject::Create(name);
        // Inactive during assembly, so the image already holds its material when activation sets
        // the component to work.
        object.SetActive(false);
        Image& image = object.AddComponent<Image>();
        image.material = material;
        object.AddComponent<MaterialInstance>();
        object.SetActive(true);
        return image;
    }
    static Material* Shared() {
        Material* material = Material::Create("UI/Tinted", "Tinted");
        material->color = Color{0.2f, 0.4f, 0.6f, 1.0f};
        material->SetFloat("_Glow", 0.5f);
        return material;
    }
};

TEST_F(MaterialInstanceTest, EachGraphicGetsItsOwnCopyAndTheComponentGoes) {
    Material* shared = Shared();
    Image& first = Made("First", shared);
    Image& second = Made("Second", shared);
    ASSERT_TRUE(first.material);
    ASSERT_TRUE(second.material);
    // Pointers are compared here: two images given one material must end up with two further
    // materials, while shader, colour and _Glow carry over.
    EXPECT_NE(first.material.Get(), shared);
    EXPECT_NE(first.material.Get(), second.material.Get());
    EXPECT_EQ(first.material->shader, "UI/Tinted");
    EXPECT_EQ(first.material->color, shared->color);
    EXPECT_FLOAT_EQ(first.material->GetFloat("_Glow"), 0.5f);

    first.material->color = Color{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_EQ(second.material->color, (Color{0.2f, 0.4f, 0.6f, 1.0f})) << "a tint touches one object only";
    EXPECT_EQ(shared->color, (Color{0.2f, 0.4f, 0.6f, 1.0f}));

    game->RunFrames(1);
    EXPECT_FALSE(first.gameObject().GetComponent<MaterialInstance>());
    EXPECT_FALSE(second.gameObject().GetComponent<MaterialInstance>());
}

TEST_F(MaterialInstanceTest, TheDefaultUIMaterialIsLeftShared) {
    Image& unset = Made("Unset", nullptr);
    Image& named = Made("Named", &Graphic::defaultGraphicMaterial());
    // Null stays null, so an image without a material of its own gets no copy.
    EXPECT_FALSE(unset.material);
    EXPECT_EQ(named.material.Get(), &Graphic::defaultGraphicMaterial());
    game->RunFrames(1);
    EXPECT_FALSE(unset.gameObject().GetComponent<MaterialInstance>());
}

TEST_F(MaterialInstanceTest, AnObjectWithoutAGraphicOnlyLosesTheComponent) {
    GameObject& object = GameObject::Create("Plain");
    object.AddComponent<MaterialInstance>();
    game->RunFrames(1);
    EXPECT_FALSE(object.GetComponent<MaterialInstance>());
}

}  // namespace
