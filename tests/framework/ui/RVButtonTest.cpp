#include "framework/ui/RVButton.h"

#include "framework/data/PATH_BASE.h"
#include "platform/animation/Animation.h"
#include "platform/content/Resources.h"
#include "platform/loop/Application.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// tests/content/rvbutton, scene "Shop": the button "Watch" (an image; children
// "Label" text, "Badge" image with the custom material "Gold", "Shine" animation,
// inactive "Glow" image and animation), the button "Spared" carrying Ungrayscale
// (child "Icon" image and animation), and the highlight "Highlight".
class RVButtonTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("rvbutton"); }
    void LoadShop() {
        SceneManager::LoadScene("Shop");
        game->RunFrames(2);
        grey = Resources::Load<Material>(PATH_BASE::UI_GRAYSCALE);
        ASSERT_NE(grey, nullptr);
        ASSERT_EQ(grey->name, "UI - Gray Default");
    }
    void StartSdk() {
        PublisherSdk::Initialize();
        ASSERT_TRUE(game->RunUntil([] { return PublisherSdk::IsReady(); }, 120));
        game->RunFrames(1);
    }
    static GameObject& At(const std::string& path) {
        Transform* found = GameObject::Find("Canvas")->transform().Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return found->gameObject();
    }
    static Material* MaterialOf(const std::string& path) { return At(path).GetComponent<Graphic>()->material.Get(); }
    static bool Playing(const std::string& path) { return At(path).GetComponent<Animation>()->enabled(); }
    Material* grey = nullptr;
};

TEST_F(RVButtonTest, GreysDefaultGraphicsAndStopsAnimationsUntilAVideoIsReady) {
    LoadShop();
    RVButton* watch = At("Watch").GetComponent<RVButton>();

    // No SDK yet: the default-material graphics share the grey material itself,
    // inactive children included; the custom material stays.
    for (const char* path : {"Watch", "Watch/Label", "Watch/Glow"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(MaterialOf(path), grey);
    }
    EXPECT_EQ(MaterialOf("Watch/Badge")->name, "Gold");
    EXPECT_FALSE(Playing("Watch/Shine"));
    EXPECT_FALSE(Playing("Watch/Glow"));
    EXPECT_TRUE(watch->enabled()) << "keeps checking every frame";

    // The marker on the button's own object spares its graphics, not its animations.
    EXPECT_EQ(MaterialOf("Spared/Icon"), nullptr);
    EXPECT_FALSE(Playing("Spared/Icon"));

    StartSdk();
    for (const char* path : {"Watch", "Watch/Label", "Watch/Glow"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(MaterialOf(path), nullptr) << "back on the default UI material";
    }
    EXPECT_EQ(MaterialOf("Watch/Badge")->name, "Gold");
    EXPECT_TRUE(Playing("Watch/Shine"));
    EXPECT_TRUE(Playing("Watch/Glow"));
    EXPECT_TRUE(Playing("Spared/Icon"));
    EXPECT_FALSE(watch->enabled());
    EXPECT_FALSE(At("Spared").GetComponent<RVButton>()->enabled());

    // Switched on again while no video can be had, it greys out at once.
    PublisherSdk::Settings().videoOutcome = VideoOutcome::NoFill;
    watch->Enable();
    EXPECT_EQ(MaterialOf("Watch/Label"), grey);
    EXPECT_FALSE(Playing("Watch/Shine"));
    EXPECT_EQ(MaterialOf("Watch/Badge")->name, "Gold");
    game->RunFrames(1);
    EXPECT_TRUE(watch->enabled());
}

TEST_F(RVButtonTest, AHighlightShowsOnActivationOnlyWhileAVideoIsReady) {
    struct Row {
        const char* name;
        bool editor;
        bool sdk;
        VideoOutcome outcome;
        bool shown;
    };
    for (const Row row : {Row{"no SDK", false, false, VideoOutcome::Watch, false},
                          Row{"a video ready", false, true, VideoOutcome::Watch, true},
                          Row{"ready without a video", false, true, VideoOutcome::NoFill, false},
                          Row{"the editor without an SDK", true, false, VideoOutcome::Watch, true}}) {
        SCOPED_TRACE(row.name);
        game->Restart();
        if (row.editor) Application::platform = RuntimePlatform::WindowsEditor;
        PublisherSdk::Settings().videoOutcome = row.outcome;
        if (row.sdk) StartSdk();
        LoadShop();
        EXPECT_EQ(At("Highlight").activeSelf(), row.shown);
    }

    // Hidden, it stays hidden when a video comes, until something activates it again.
    game->Restart();
    LoadShop();
    ASSERT_FALSE(At("Highlight").activeSelf());
    StartSdk();
    EXPECT_FALSE(At("Highlight").activeSelf());
    At("Highlight").SetActive(true);
    EXPECT_TRUE(At("Highlight").activeSelf());
}

}  // namespace
