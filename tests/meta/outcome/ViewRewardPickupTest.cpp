/*
 * Takes a booted game through the end of a won level: the reward view adds 0.2 to the progress bar
 * of the next locked rifle, and a full bar opens the pickup that offers that rifle behind a video.
 * The helpers open a view through its static entry point, run a frame so that it can appear, and
 * hand back the live instance, which may be null. The stage index, the stored prefs and the
 * rifle's progress outlive a view, so the table tests put the index back and reload the stage at
 * the end of a row.
 */
#include "meta/outcome/ViewRewardPickup.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/data/tagAsset.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gmock/gmock.h>

namespace {

// Both keys are read straight from PlayerPrefs, so the tests see what was stored and not merely
// what an object holds in memory.
std::string PurchaseKey(const std::string& id) { return "Assets.Purchase." + id; }
std::string NewKey(const std::string& id) { return "Assets.New." + id; }

// The game booted into its first level: the level end and the pickup for real.
class ViewRewardPickupTest : public InLevelTest {
protected:
    // The video outcome is a static setting that outlives a test. It goes back to Watch here
    // because a row with Skip or NoFill may end early on a failed assertion.
    void TearDown() override {
        PublisherSdk::Settings().videoOutcome = VideoOutcome::Watch;
        InLevelTest::TearDown();
    }
    // The rifle the reward views offer next; it starts without progress.
    std::shared_ptr<tagAsset> NextRifle() {
        // Looked up afresh on each call, since the search moves on to another rifle once a bar is
        // full. The expectation does not stop the test, so callers still have to check for null.
        std::shared_ptr<tagAsset> asset = ViewRewardLegacy::FindNextAsset();
        EXPECT_NE(asset, nullptr) << "a rifle is still locked at the start";
        return asset;
    }
    // Renders the next rifle's picture as a stage start does and opens the reward view.
    ViewRewardLegacy* OpenReward() {
        // Preload starts the work and the picture is rendered a frame later, so frames have to
        // pass before preload is read or the view opened.
        ViewRewardLegacy::Preload();
        game->RunFrames(2);
        EXPECT_NE(ViewRewardLegacy::preload, nullptr) << "the rifle's own camera made the picture";
        // Pinned so that the rows take the same path whatever the booted stage has set.
        StageBehaviour::Get()->isBoss = false;
        ViewRewardLegacy::funcON({}, {});
        game->RunFrames(1);
        return ViewRewardLegacy::ThisLegacy.Get();
    }
    // Insists that the button is visible, so a test cannot pass by pressing something the player
    // could not reach. A failed ASSERT here leaves the helper alone; the calling test carries on.
    // The frame at the end lets the click take effect.
    void Press(GameObject& view, const std::string& name) {
        GameObject* button = Child(view, name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->activeInHierarchy()) << name;
        button->GetComponent<Button>()->Press();
        game->RunFrames(1);
    }
    // Returns null when nothing opened, so callers assert on the result before they use it.
    ViewRewardPickup* OpenPickup(const std::shared_ptr<tagAsset>& asset) {
        ViewRewardPickup::ON(asset);
        game->RunFrames(1);
        return ViewRewardPickup::This.Get();
    }
    static CGame& Game() { return *ApplicationBehaviourBase::This->Game; }
};

TEST_F(ViewRewardPickupTest, EachWonLevelFillsTheNextRiflesBarAndTheFifthOffersItInThePickup) {
    struct Row {
        int levelsWon;          // levels won before this one, each storing its 0.2
        const char* percent;    // the picture's text once it has eased up
        bool full;              // this level's 0.2 fills the bar: the pickup opens
    };
    const Row rows[] = {
        {0, "20%", false},
        {3, "80%", false},
        {4, "100%", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.levelsWon);
        // The StageLoad at the end of the previous row has to finish before a rifle or a view can
        // be asked for.
        ASSERT_TRUE(RunUntilInLevel(*game));
        const std::shared_ptr<tagAsset> asset = NextRifle();
        ASSERT_NE(asset, nullptr);
        // The progress as the levels won stored it, added up the same way.
        asset->yield = 0.0f;
        // Repeated float additions can round differently from one multiplication, and the sum is
        // later measured against a full bar.
        for (int level = 0; level < row.levelsWon; ++level) asset->FillYield(0.2f);
        // Taken before the view opens, so that the level's own 0.2 shows up as the difference.
        const float stored = asset->yield;
        const int index = GameBehaviour::stageIndex;

        ViewRewardLegacy* view = OpenReward();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetAsset(), asset);
        RewardPreview* picture = view->Preview();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->m_image->sprite.Get() != nullptr, true) << "the silhouette is shown";
        // The percentage eases up over time; read too early, the text would still be on its way to
        // the final figure.
        game->RunSeconds(3.5f);
        EXPECT_TRUE(picture->gameObject().activeInHierarchy());
        EXPECT_EQ(picture->m_text->text, row.percent);
        // Asked before Continue is pressed, so the answer has to count this level's 0.2 on top of
        // the four stored ones.
        EXPECT_EQ(RewardPreview::IsComplete(), row.full);

        Press(view->gameObject(), "Continue");
        // Waits for either ending. If the wrong one comes, the checks below name it, where a wait
        // for the expected one would just run out.
        ASSERT_TRUE(game->RunUntil([&] { return ViewRewardPickup::Is() || GameBehaviour::stageIndex != index; }, 400));
        EXPECT_NEAR(asset->yield, stored + 0.2f, 1e-5f) << "the level's 0.2 is stored";
        // The default of -1 makes a missing key fail, because the expected value is at least 0.2.
        EXPECT_NEAR(PlayerPrefs::GetFloat("Assets." + asset->id + ".Yield", -1.0f), stored + 0.2f, 1e-5f);
        EXPECT_EQ(ViewRewardPickup::Is(), row.full);
        if (row.full) {
            EXPECT_EQ(ViewRewardPickup::This->GetAsset(), asset);
            EXPECT_EQ(GameBehaviour::stageIndex, index) << "the pickup waits for the player";
            EXPECT_EQ(PlayerPrefs::GetInt(NewKey(asset->id)), 1);
            EXPECT_NE(ViewRewardLegacy::FindNextAsset(), asset) << "a full bar is no longer the next rifle";
        } else {
            EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
            EXPECT_EQ(ViewRewardLegacy::FindNextAsset(), asset) << "still the next rifle";
        }
        // Back to the first level for the next row, so the camp never comes between.
        ViewRewardPickup::OFF();
        GameBehaviour::stageIndex = index;
        Game().StageLoad();
    }
}

// Follows the live picture link by link: the model on its own layer, the camera that sees that
// layer, the texture the camera draws into, and the image on the canvas that shows the texture.
// Closing the view must then take the model along.
TEST_F(ViewRewardPickupTest, ThePickupShowsTheRifleLiveThroughACameraOfItsOwn) {
    const std::shared_ptr<tagAsset> asset = NextRifle();
    ASSERT_NE(asset, nullptr);
    ViewRewardPickup* view = OpenPickup(asset);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), &MainUI::Canvas()->transform());
    EXPECT_EQ(PlayerPrefs::GetInt(NewKey(asset->id)), 1) << "stored when it shows";
    // Showing the rifle marks it as new but does not make it owned; that takes a claim.
    EXPECT_EQ(PlayerPrefs::GetInt(PurchaseKey(asset->id)), 0);

    ::Transform* model = view->m_model.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_FLOAT_EQ(model->position().y, ViewRewardPickup::kModelHeight);
    // Inactive children are included. A part left on another layer would be missing from the
    // preview and could turn up in the level's camera.
    for (Renderer* renderer : model->GetComponentsInChildren<Renderer>(true))
        EXPECT_EQ(renderer->gameObject().layer.get(), LAYER::PREVIEW) << renderer->gameObject().name;
    Camera* camera = model->GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->cullingMask, LAYER::Bit(LAYER::PREVIEW)) << "the model's camera sees the model alone";
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->cullingMask & LAYER::Bit(LAYER::PREVIEW), 0) << "the level's camera never shows it";
    // Clearing to a colour with zero alpha leaves the texture transparent wherever the model does
    // not cover it, so the rifle stands on the canvas without a box around it.
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->backgroundColor.a, 0.0f);
    RenderTexture* texture = camera->targetTexture.Get();
    ASSERT_NE(texture, nullptr);
    // Serves as the measure for the size: the pickup's texture matches its width and height but
    // has to be a different object.
    const auto* shared = Resources::Load<RenderTexture>("Textures/WeaponPreview");
    ASSERT_NE(shared, nullptr);
    EXPECT_NE(texture, shared) << "a texture of its own";
    EXPECT_EQ(texture->width(), shared->width());
    EXPECT_EQ(texture->height(), shared->height());

    RawImage* shown = view->Preview() ? view->Preview()->RawImage() : nullptr;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->texture.Get(), texture) << "the picture shows the camera's texture";
    // One canvas unit per texel across, so the picture is not stretched.
    EXPECT_FLOAT_EQ(shown->rectTransform()->rect().width, static_cast<float>(texture->width()));

    // The shop's materials dress the model, not the silhouette.
    for (Renderer* renderer : model->GetComponentsInChildren<Renderer>(true))
        for (Material* material : renderer->materials()) EXPECT_NE(material->shader, "Unlit/Color");

    // Taken while the model still lives. The Ref turns false once the object is destroyed, where a
    // raw pointer would dangle.
    const Ref<GameObject> modelObject(&model->gameObject());
    ViewRewardPickup::OFF();
    game->RunFrames(2);
    EXPECT_FALSE(ViewRewardPickup::Is());
    EXPECT_FALSE(modelObject) << "the model goes with the view";
}

// Runs the pickup's two buttons against the video outcomes. Claim gives the rifle and starts the
// next stage if the video was watched; a skipped or missing video changes nothing and leaves the
// view open. Close starts the next stage without giving the rifle.
TEST_F(ViewRewardPickupTest, ClaimingThroughTheVideoOwnsEquipsAndGoesOnAndClosingLeavesTheRifle) {
    struct Row {
        const char* name;
        const char* button;
        VideoOutcome video;
        bool shown;     // the video "Gift_Claim" plays
        bool owned;     // "Assets.Purchase." + id stored, the rifle current and equipped
        bool goesOn;    // the next stage starts
    };
    const Row rows[] = {
        {"claim, video watched", "Claim", VideoOutcome::Watch, true, true, true},
        {"claim, video skipped: the view stays", "Claim", VideoOutcome::Skip, true, false, false},
        {"claim, no video to show: the view stays", "Claim", VideoOutcome::NoFill, false, false, false},
        {"no thanks", "Close", VideoOutcome::Watch, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(RunUntilInLevel(*game));
        const std::shared_ptr<tagAsset> asset = NextRifle();
        ASSERT_NE(asset, nullptr);
        CAssets& catalogue = *ApplicationBehaviourBase::This->Assets;
        const std::shared_ptr<tagAsset> before = catalogue.GetCurrentRifle();
        // If the offered rifle were current already, the later check that a claim makes it current
        // would prove nothing.
        ASSERT_NE(before, asset);
        // Adds just the missing part, for example 1.0 to an empty bar, to reach the state in which
        // a pickup is offered.
        asset->FillYield(1.0f - asset->yield);
        const int index = GameBehaviour::stageIndex;
        ViewRewardPickup* view = OpenPickup(asset);
        ASSERT_NE(view, nullptr);
        PublisherSdk::Settings().videoOutcome = row.video;
        // Forgets the calls of earlier rows, or an old video call could pass for one made by this
        // press.
        PublisherSdk::ClearCalls();

        Press(view->gameObject(), row.button);
        game->RunSeconds(1.0f);
        // The text stops after the placement name, so further arguments of the call do not matter.
        EXPECT_EQ(SdkCalled("ShowRewardedVideo(Gift_Claim"), row.shown);
        EXPECT_EQ(PlayerPrefs::GetInt(PurchaseKey(asset->id)), row.owned ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetString("rifle") == asset->id, row.owned);
        EXPECT_EQ(catalogue.GetCurrentRifle() == asset, row.owned);
        EXPECT_EQ(PlayerPrefs::GetInt(NewKey(asset->id)), 1);
        EXPECT_GE(asset->yield, 1.0f) << "the progress stays full";
        if (row.owned) {
            WeaponBehaviour* weapon = PlayerBehaviour::Get() ? PlayerBehaviour::Get()->m_weapon.Get() : nullptr;
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->m_asset, asset) << "equipped at once";
        }
        if (row.goesOn) {
            // Two waits, because the stage index may move on well before the view is gone.
            EXPECT_TRUE(game->RunUntil([&] { return GameBehaviour::stageIndex != index; }, 240));
            EXPECT_TRUE(game->RunUntil([] { return !ViewRewardPickup::Is(); }, 600)) << "the next stage closes it";
        } else {
            EXPECT_TRUE(ViewRewardPickup::Is()) << "the player may try again or leave";
            EXPECT_EQ(GameBehaviour::stageIndex, index);
            ViewRewardPickup::OFF();
        }
        // Undoes the claim so that the next row starts alike: index, current rifle, purchase and
        // progress. Filling by the negative of the yield brings the bar back to zero, which makes
        // the rifle eligible again.
        GameBehaviour::stageIndex = index;
        catalogue.SetRifle(before);
        PlayerPrefs::DeleteKey(PurchaseKey(asset->id));
        asset->FillYield(-asset->yield);
        Game().StageLoad();
    }
}

// Whatever the picture needs must not live in the scene that unloads, or it would be gone before
// the render and preload would stay null.
TEST_F(ViewRewardPickupTest, ThePictureIsMadeWhenTheStageStartsWhileAnotherSceneIsActiveAndUnloads) {
    // A stage that starts from the camp finds the camp's scene still active, and the camp
    // unloads before the picture is rendered a frame later.
    SceneManager::LoadScene("Camp", LoadSceneMode::Additive);
    game->RunFrames(1);
    const Scene camp = SceneManager::GetSceneByName("Camp");
    ASSERT_TRUE(camp.IsValid());
    ASSERT_TRUE(SceneManager::SetActiveScene(camp));
    ViewRewardLegacy::Preload();
    // Asked for in the same frame as Preload, so that the unload falls between the request and the
    // render.
    SceneManager::UnloadSceneAsync(camp);
    game->RunFrames(3);
    EXPECT_NE(ViewRewardLegacy::preload, nullptr);
}

TEST_F(ViewRewardPickupTest, WithoutAWeaponNothingOpensAndTheClaimsRewardOutsideAViewDoesNothing) {
    ViewRewardPickup::ON(nullptr);
    // A boxed number stands where the asset belongs; the callback has to treat the wrong type like
    // no asset.
    ViewRewardPickup::funcON(Var::Box(42), {});
    game->RunFrames(1);
    EXPECT_FALSE(ViewRewardPickup::Is());

    GameObject& loose = GameObject::Create("LooseClaim");
    auto& claim = loose.AddComponent<ButtonRewardPickupClaim>();
    const int index = GameBehaviour::stageIndex;
    // The reward callback runs on an object with no pickup around it, so it has to cope with
    // finding no view.
    claim.funcReward({}, {});
    // Leaves time for a delayed stage change to show itself.
    game->RunSeconds(0.5f);
    EXPECT_EQ(GameBehaviour::stageIndex, index) << "nothing starts without a pickup view";
}

}  // namespace
