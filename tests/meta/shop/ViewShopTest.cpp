/*
 * Drives the weapon shop inside a running level and reads the outcome from its widgets, the
 * catalogue, the stored preferences and the recorded SDK calls. The fixture opens the shop, pages
 * to a weapon and presses buttons; frames have to pass after each of these before the result can
 * be read. What a page shows depends on state shared by all of them: the stage index, the purchase
 * keys and the catalogue entries. A test that wants a certain page therefore sets these before it
 * opens the shop.
 */
#include "meta/shop/ViewShop.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/data/tagAsset.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/shop/Module.Shop.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ViewShopTest : public InLevelTest {
protected:
    static CAssets& Catalogue() { return *ApplicationBehaviour::This->Assets; }
    // Hands back whatever This holds two frames after the request, which can be null, so callers
    // assert on it before use.
    ViewShop* Open() {
        ViewShop::ON();
        game->RunFrames(2);
        return ViewShop::This.Get();
    }
    // Pages to the weapon of that id on its own tab.
    ViewShop* OpenAt(const std::string& id) {
        // Null comes back in three cases: the shop did not open, the id is unknown, or paging
        // never reached the weapon. One assertion in the caller covers them all.
        ViewShop* shop = Open();
        if (!shop) return nullptr;
        const std::shared_ptr<tagAsset> weapon = Catalogue().Find(id);
        if (!weapon) return nullptr;
        for (const Ref<Module::Shop::ButtonShopTab>& tab : shop->Tabs)
            if (tab && tab->nCategory == weapon->category) shop->Tab(tab.Get(), weapon->category, true);
        // The cap of 20 ends the loop when the weapon never comes up. On the sniper tab with its
        // ten pages that is two full rounds.
        for (int step = 0; step < 20 && shop->Shown() != weapon; ++step) shop->Explore(1);
        game->RunFrames(1);
        return shop->Shown() == weapon ? shop : nullptr;
    }
    // ASSERT_NE returns from this function alone and needs it to be void. After a missing button
    // the calling test goes on, with the failure recorded.
    static void Press(GameObject* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<Button>()->Press();
    }
    void Close() {
        ViewShop::OFF();
        game->RunFrames(2);
    }
};

TEST_F(ViewShopTest, OpensOnTheCurrentRiflesTabWithThatRifleFirst) {
    struct Row {
        const char* rifle;
        ASSET_CATEGORY tab;
        int index;
        const char* range;
    };
    // The index counts from 0 within the tab and the label from 1, so index 2 of the ten sniper
    // rifles reads "3/10".
    const Row rows[] = {{"Sniper_Rifle_1", ASSET_CATEGORY::SNIPER, 0, "1/10"},
                        {"Sniper_Rifle_3", ASSET_CATEGORY::SNIPER, 2, "3/10"},
                        {"Pistol_2", ASSET_CATEGORY::PISTOL, 1, "2/2"},
                        {"Assault_Rifle_1", ASSET_CATEGORY::RIFLE, 0, "1/3"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rifle);
        // Set before the shop opens, because the opening tab and page are taken from the current
        // rifle.
        Catalogue().SetRifle(Catalogue().Find(row.rifle));
        ViewShop* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Category(), row.tab);
        EXPECT_EQ(shop->Index(), row.index);
        EXPECT_EQ(shop->m_asset_range->text, row.range);
        EXPECT_TRUE(shop->IsWeaponTab());
        EXPECT_FALSE(shop->m_characterView->activeSelf());
        ASSERT_TRUE(shop->m_asset);
        EXPECT_EQ(shop->m_asset->name, row.rifle);
        EXPECT_TRUE(shop->m_equip->activeSelf()) << "the current rifle carries the equipped mark";
        // The selected tab is told by the alpha of its image: 1 on the category shown, 0 on the
        // others.
        for (const Ref<Module::Shop::ButtonShopTab>& tab : shop->Tabs)
            EXPECT_FLOAT_EQ(tab->m_image->color.a, tab->nCategory == row.tab ? 1.0f : 0.0f)
                << "tab " << static_cast<int>(tab->nCategory);
        Close();
    }
}

TEST_F(ViewShopTest, TheArrowsWrapAroundBothEndsOfACategory) {
    ViewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    const int n = Catalogue().Count(ASSET_CATEGORY::SNIPER);
    // With only two weapons the page before the first and the page after it would be the same one,
    // and a wrong direction would go unnoticed.
    ASSERT_GT(n, 2);
    GameObject* previous = Child(shop->gameObject(), "Previous");
    GameObject* next = Child(shop->gameObject(), "Next");
    // The index goes 0, n - 1, 0, 1: over the end in both directions, then one ordinary step.
    Press(previous);
    game->RunFrames(1);
    EXPECT_EQ(shop->Index(), n - 1) << "before the first comes the last";
    EXPECT_EQ(shop->m_asset_range->text, std::to_string(n) + "/" + std::to_string(n));
    Press(next);
    game->RunFrames(1);
    EXPECT_EQ(shop->Index(), 0) << "after the last comes the first";
    Press(next);
    game->RunFrames(1);
    EXPECT_EQ(shop->Index(), 1);
    ASSERT_TRUE(shop->m_asset);
    EXPECT_EQ(shop->m_asset->name, Catalogue().Get(1, ASSET_CATEGORY::SNIPER)->id);
}

TEST_F(ViewShopTest, EachWeaponIsALiveModelWhoseCameraDrawsIntoItsSlide) {
    ViewShop* shop = OpenAt("Sniper_Rifle_2");
    ASSERT_NE(shop, nullptr);
    RewardPreview* slide = shop->Preview();
    ASSERT_NE(slide, nullptr);
    GameObject* model = slide->m_resource.Get();
    ASSERT_NE(model, nullptr);
    // The slide and the shop must hold the same object, since the checks below reach the camera
    // through one and the texture through the other.
    EXPECT_EQ(model, shop->m_asset.Get());
    EXPECT_EQ(model->layer.get(), 10) << "only preview cameras see the model";
    Camera* camera = model->GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->width(), 512) << "a texture of the template's own size";
    EXPECT_EQ(camera->targetTexture->height(), 256);
    // Clearing to a colour of alpha 0 leaves the texture transparent around the weapon.
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(camera->backgroundColor.a, 0.0f);
    EXPECT_EQ(slide->RawImage()->texture.Get(), camera->targetTexture.Get()) << "the slide shows the model's own picture";
    // A culling mask has one bit per layer, so 1 << 10 is layer 10 alone, the layer the model is
    // on. Further bits would let the camera draw other objects into the slide.
    EXPECT_EQ(camera->cullingMask, 1 << 10);
}

TEST_F(ViewShopTest, SlidesThatLeaveGiveTheirTexturesToTheNextModel) {
    ViewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Kept as a bare pointer because it serves only to compare identity, first with the pooled
    // texture and then with the target of a later model.
    RenderTexture* first = shop->m_asset->GetComponentInChildren<Camera>(true)->targetTexture.Get();
    GameObject* next = Child(shop->gameObject(), "Next");
    Press(next);
    // A slide gives its texture back when it has gone, so the second press has to wait. Pressed
    // too soon, it could find the pool empty and the reuse would not be tested.
    game->RunSeconds(1.0f);   // the old slide slides out and goes
    EXPECT_EQ(shop->PreviewSlides.size(), 1u);
    ASSERT_EQ(shop->RenderTexturePool.size(), 1u);
    EXPECT_EQ(shop->RenderTexturePool.front().Get(), first);
    Press(next);
    game->RunFrames(1);
    EXPECT_EQ(shop->m_asset->GetComponentInChildren<Camera>(true)->targetTexture.Get(), first)
        << "the pooled texture is used again, no new one made";
    // Looked at after a single frame, while the second slide is still leaving. Once that one has
    // gone, its own texture would be in the pool.
    EXPECT_TRUE(shop->RenderTexturePool.empty());
}

// The rules of a weapon at the level number on both sides of its unlock level.
TEST_F(ViewShopTest, WeaponRulesByUnlockLevelProgressAndOwnership) {
    struct Row {
        const char* name;
        int unlock;
        float yield;
        bool stored;
        int price;
        int level;
        bool purchased, lock, allowBuy;
    };
    // Two comparisons meet at the unlock level: the lock holds up to and including it, while
    // buying is allowed from it on. Level 5 thus gives locked and refused at 4, locked yet allowed
    // at 5, open and allowed at 6. Full progress allows buying early but does not lift the lock,
    // and ownership refuses buying whether the lock holds or not. In the row for level 121, a
    // number cut to 21 would fall below 40 and lock the weapon.
    const Row rows[] = {
        {"below the unlock level", 5, 0.0f, false, 100, 4, false, true, false},
        {"at the unlock level: locked and allowed", 5, 0.0f, false, 100, 5, false, true, true},
        {"past the unlock level", 5, 0.0f, false, 100, 6, false, false, true},
        {"below, progress full", 5, 1.0f, false, 100, 4, false, true, true},
        {"below, progress just short", 5, 0.99f, false, 100, 4, false, true, false},
        {"owned by the stored key", 5, 0.0f, true, 100, 1, true, true, false},
        {"free from the start", 0, 0.0f, false, 0, 1, true, false, false},
        {"reward only", -1, 0.0f, false, 100, 30, false, false, false},
        {"past the level table's last row (121 would read 21 cut)", 40, 0.0f, false, 100, 121, false, false, true},
        {"reward only, full progress", -1, 1.0f, false, 100, 30, false, false, true},
    };
    ViewShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The entry is never added to the catalogue, so the rules are asked of it directly and no
        // page has to show it.
        auto asset = std::make_shared<tagAsset>(tagAsset{.id = "Probe", .type = ASSET_TYPE::RIFLE,
                                                         .category = ASSET_CATEGORY::SNIPER, .unlock_level = row.unlock,
                                                         .yield = row.yield, .price = row.price});
        // Written in every row, 0 included, because the rows share one key. The owned row would
        // otherwise make the rows after it owned as well.
        PlayerPrefs::SetInt("Assets.Purchase.Probe", row.stored ? 1 : 0);
        GameBehaviour::stageIndex = row.level - 1;
        EXPECT_EQ(shop->IsPurchased(asset), row.purchased);
        EXPECT_EQ(shop->IsLock(asset), row.lock);
        EXPECT_EQ(shop->IsUnlock(asset), !row.lock);
        EXPECT_EQ(shop->AllowBuy(asset), row.allowBuy);
    }
    // A null entry answers false to all four questions, so IsLock and IsUnlock are not opposites
    // here, as they are for a real entry.
    EXPECT_FALSE(shop->IsPurchased(nullptr));
    EXPECT_FALSE(shop->IsLock(nullptr));
    EXPECT_FALSE(shop->IsUnlock(nullptr));
    EXPECT_FALSE(shop->AllowBuy(nullptr));
}

TEST_F(ViewShopTest, APageShowsTheSilhouetteBadgesAndButtonsOfItsWeapon) {
    struct Row {
        const char* name;
        const char* id;
        int level;
        float yield;
        bool stored;
        bool silhouette, lockBadge, claim, buy, special;
        const char* price;
    };
    // The silhouette and the badge need the lock and unfinished progress. At level 4, progress 0.4
    // shows both and no claim button, while 1.0 shows the real look with the claim button. At the
    // weapon's own level, 10, badge and claim button stand together, because the lock still holds
    // and buying is already allowed. The text is the price until the weapon is owned or free, then
    // "Use".
    const Row rows[] = {
        {"locked, progress short", "Sniper_Rifle_3", 4, 0.4f, false, true, true, false, false, false, "2,500"},
        {"locked, progress full", "Sniper_Rifle_3", 4, 1.0f, false, false, false, true, false, false, "2,500"},
        {"at its level", "Sniper_Rifle_3", 10, 0.0f, false, true, true, true, false, false, "2,500"},
        {"past its level", "Sniper_Rifle_3", 11, 0.0f, false, false, false, true, false, false, "2,500"},
        {"owned", "Sniper_Rifle_3", 11, 0.0f, true, false, false, false, true, false, "Use"},
        {"free", "Sniper_Rifle_1", 1, 0.0f, false, false, false, false, true, false, "Use"},
        {"reward only, not owned", "Golden_Sniper", 30, 0.0f, false, false, false, false, false, true, "25,000"},
    };
    // Keeps the material of a silhouette row, so that the check after the loop can tell that the
    // table really produced one. It is compared only with null there, as the model it came from
    // has been closed.
    const Material* silhouette = nullptr;
    const Material* silhouetteMaterial = Resources::Load<Material>("Materials/WeaponSilhouette");
    ASSERT_NE(silhouetteMaterial, nullptr);
    // Materials are matched by shader and not by pointer, so a renderer that holds its own copy of
    // the silhouette material still counts.
    const std::string silhouetteShader = silhouetteMaterial->shader;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameBehaviour::stageIndex = row.level - 1;
        const std::shared_ptr<tagAsset> weapon = Catalogue().Find(row.id);
        ASSERT_NE(weapon, nullptr);
        // The entry belongs to the shared catalogue, so progress and purchase key are written in
        // each row, and before the shop opens. Sniper_Rifle_3 fills five rows; the 1.0 of the
        // second would otherwise carry over to the third.
        weapon->yield = row.yield;
        PlayerPrefs::SetInt("Assets.Purchase." + weapon->id, row.stored ? 1 : 0);
        ViewShop* shop = OpenAt(row.id);
        ASSERT_NE(shop, nullptr);
        GameObject& model = *shop->m_asset;
        const Renderer* part = model.GetComponentInChildren<MeshRenderer>(true);
        ASSERT_NE(part, nullptr);
        const Material* look = const_cast<Renderer*>(part)->material();
        if (row.silhouette) silhouette = look;
        EXPECT_EQ(look->shader == silhouetteShader, row.silhouette);
        EXPECT_EQ(shop->m_unlock->activeSelf(), row.lockBadge);
        EXPECT_EQ(shop->m_claim->gameObject().activeSelf(), row.claim);
        EXPECT_EQ(shop->m_buy->activeSelf(), row.buy);
        EXPECT_EQ(shop->m_special->activeSelf(), row.special);
        EXPECT_EQ(shop->m_unlock_level->text, "LEVEL " + std::to_string(weapon->unlock_level));
        EXPECT_EQ(shop->m_price->text, row.price);
        // The icon goes with a number and is hidden beside "Use".
        EXPECT_EQ(shop->m_buy_icon->activeSelf(), std::string(row.price) != "Use");
        Close();
    }
    EXPECT_NE(silhouette, nullptr);
}

TEST_F(ViewShopTest, AWeaponIsUnlockedForTheVideoAndStaysLockedWhenTheVideoIsSkipped) {
    GameBehaviour::stageIndex = 5;   // level 6: Sniper_Rifle_2 (level 5) may be unlocked
    const int gold = Gold::Get();
    // The outcome has to be set before the press, as it decides how the video that the press
    // starts will end.
    PublisherSdk::Settings().videoOutcome = VideoOutcome::Skip;
    ViewShop* shop = OpenAt("Sniper_Rifle_2");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->m_claim->gameObject().activeSelf());
    Press(&shop->m_claim->gameObject());
    game->RunSeconds(1.0f);
    EXPECT_TRUE(SdkCalled("ShowRewardedVideo(Skin_Store"));
    EXPECT_TRUE(ViewShop::Is()) << "a skipped video leaves the shop open";
    EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.Sniper_Rifle_2", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("rifle", ""), "Sniper_Rifle_1");

    PublisherSdk::Settings().videoOutcome = VideoOutcome::Watch;
    // Pressed on the same page without opening the shop again, so a skipped video must also leave
    // the claim button working.
    Press(&shop->m_claim->gameObject());
    // The wait is bounded, so a shop that never closes fails the test and does not hang it.
    ASSERT_TRUE(game->RunUntil([] { return !ViewShop::Is(); }, 300)) << "the equip closes the shop";
    // An unlock has to reach three places: the purchase key, the stored current rifle, and the
    // weapon in the player's hands.
    EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.Sniper_Rifle_2", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("rifle", ""), "Sniper_Rifle_2");
    ASSERT_NE(PlayerBehaviour::Weapon(), nullptr);
    EXPECT_EQ(PlayerBehaviour::Weapon()->m_asset, Catalogue().Find("Sniper_Rifle_2")) << "the rig holds it";
    EXPECT_EQ(Gold::Get(), gold) << "no gold is ever charged";
}

TEST_F(ViewShopTest, OwnedAndFreeWeaponsAreEquippedWithoutAVideoAndScopesGoOnTheScopeSlot) {
    struct Row {
        const char* id;
        bool owned;
        const char* key;   // the stored current weapon of its kind
    };
    const Row rows[] = {{"Sniper_Rifle_3", true, "rifle"}, {"Sniper_Rifle_1", false, "rifle"}, {"Scope_1", false, "scope"}};
    GameBehaviour::stageIndex = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Drops the calls recorded so far, so the check that no video was shown speaks for this
        // row alone.
        PublisherSdk::ClearCalls();
        if (row.owned) PlayerPrefs::SetInt(std::string("Assets.Purchase.") + row.id, 1);
        const std::string rifleBefore = PlayerPrefs::GetString("rifle", "");
        ViewShop* shop = OpenAt(row.id);
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->m_buy->activeSelf());
        // For an owned or free weapon the use button is m_buy; m_claim is the one that leads to
        // the video.
        Press(shop->m_buy.Get());
        game->RunFrames(2);
        EXPECT_FALSE(ViewShop::Is());
        EXPECT_FALSE(SdkCalled("ShowRewardedVideo"));
        EXPECT_EQ(PlayerPrefs::GetString(row.key, ""), row.id);
        // A scope is stored under a key of its own. The rifle key must still hold what the row
        // before left there, Sniper_Rifle_1.
        if (std::string(row.key) == "scope") {
            EXPECT_EQ(PlayerPrefs::GetString("rifle", ""), rifleBefore);
        }
        game->RunSeconds(0.6f);   // the input wait after a close
    }
}

TEST_F(ViewShopTest, TheEquippedRifleIsStillEquippedAfterARestart) {
    GameBehaviour::stageIndex = 5;
    ViewShop* shop = OpenAt("Sniper_Rifle_2");
    ASSERT_NE(shop, nullptr);
    Press(&shop->m_claim->gameObject());
    ASSERT_TRUE(game->RunUntil([] { return !ViewShop::Is(); }, 300));

    // From here the equipped rifle can only come from what was stored. The shop pointer taken
    // before the restart must not be used again, so it is fetched anew below.
    game->Restart();
    BootGame(*game);
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(Catalogue().GetCurrentRifle(), Catalogue().Find("Sniper_Rifle_2"));
    shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_asset->name, "Sniper_Rifle_2");
    EXPECT_TRUE(shop->m_equip->activeSelf());
    EXPECT_TRUE(shop->m_buy->activeSelf()) << "owned: the use button";
    EXPECT_EQ(shop->m_price->text, "Use");
    EXPECT_FALSE(shop->m_claim->gameObject().activeSelf());
}

TEST_F(ViewShopTest, TheBackKeyClosesTheShopWhileTheUnlockButtonShows) {
    GameBehaviour::stageIndex = 5;
    ViewShop* shop = OpenAt("Sniper_Rifle_2");
    ASSERT_NE(shop, nullptr);
    // activeInHierarchy also asks for the parents to be active, so the claim button is really
    // showing when the key goes down.
    ASSERT_TRUE(shop->m_claim->gameObject().activeInHierarchy());
    // The key is held for one frame and then released, which makes one single press; the frames
    // after it give the shop time to close.
    game->input.KeyDown(KeyCode::Escape);
    game->RunFrames(1);
    game->input.KeyUp(KeyCode::Escape);
    game->RunFrames(3);
    EXPECT_FALSE(ViewShop::Is());
}

TEST_F(ViewShopTest, EveryCatalogueWeaponHasAModelAndEachGunItsPreviewCameraAndTheAvatarADefaultRifle) {
    for (const std::shared_ptr<tagAsset>& weapon : Catalogue().Assets) {
        SCOPED_TRACE(weapon->id);
        if (weapon->id == "Minigun") continue;   // the rig's own minigun; the shop shows no model for it
        const GameObject* model = Resources::Load<GameObject>(CAssets::GetPath(weapon));
        ASSERT_NE(model, nullptr);
        if (weapon->type == ASSET_TYPE::SCOPE) continue;   // scopes are shown on no model of their own
        const std::vector<Camera*> cameras = model->GetComponentsInChildren<Camera>(true);
        // The tests above take the first camera they find under a model. With a second one, the
        // result would depend on the order of the children.
        ASSERT_EQ(cameras.size(), 1u) << "one camera, the model's own (a mounted scope brings none)";
        // The model asset's own target texture is the template from which the live texture takes
        // its size.
        EXPECT_TRUE(cameras.front()->targetTexture);
        // Each gun needs a second asset besides its shop model, found under this path by the
        // catalogue id.
        EXPECT_NE(Resources::Load<GameObject>("Weapons/rifles/" + weapon->id), nullptr);
    }
    const GameObject* fallback = Resources::Load<GameObject>("Weapons/rifles/Default");
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback->GetComponentInChildren<WeaponBehaviour>(true), nullptr);
}

}  // namespace
