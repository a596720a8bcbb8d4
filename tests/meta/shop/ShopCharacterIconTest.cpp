/*
 * Drives the shop's character page through its buttons and checks that a skin is selected,
 * equipped, stored and worn. Pressing an icon only selects it; the use button then writes the skin
 * to the Character preference, moves the equipped mark and re-dresses whoever wears it. Opening
 * the page reads that preference back, which is how a skin survives closing the shop and
 * restarting the game. The wearers table describes the places where a skin shows, so that one test
 * can enter each of them and compare the body with the template it was made from.
 */
#include "meta/shop/ShopCharacterIcon.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneLevel.h"
#include "framework/data/LibraryBase.h"
#include "meta/economy/Gold.h"
#include "meta/shop/Module.Shop.h"
#include "meta/shop/ViewShop.h"
#include "modes/camp/ButtonCamp.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "modes/camp/CampPlayerController.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayerBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ShopCharacterIconTest : public InLevelTest {
protected:
    // Opens the shop on its character page.
    ViewShop* OpenSkins() {
        // The two frames let the shop come up before it is searched. Without a shop the result is
        // null, and the tests assert on that before they touch an icon.
        ViewShop::ON();
        game->RunFrames(2);
        ViewShop* shop = ViewShop::This.Get();
        if (!shop) return nullptr;
        // Presses the real tab, so the page is shown by the same path a player takes; the frame
        // after it lets the page settle.
        Child(shop->gameObject(), "TabCharacter")->GetComponent<Button>()->Press();
        game->RunFrames(1);
        return shop;
    }
    // Icons are found by object name, so the skin Desert is the child IconDesert. The skin must
    // exist on the page, as the lookup is dereferenced unchecked.
    static ShopCharacterIcon& Icon(ViewShop& shop, const std::string& skin) {
        return *Child(shop.gameObject(), "Icon" + skin)->GetComponent<ShopCharacterIcon>();
    }
    // Passing true takes in inactive icons too, so the checks do not miss one that is hidden.
    static std::vector<ShopCharacterIcon*> Icons(ViewShop& shop) {
        return shop.m_characterView->GetComponentsInChildren<ShopCharacterIcon>(true);
    }
    // Selects the skin on the open page and equips it with the use button.
    void EquipThroughThePage(ViewShop& shop, const std::string& skin) {
        // Selection has to come first, because the use button acts on the selected icon.
        Icon(shop, skin).GetComponent<Button>()->Press();
        game->RunFrames(1);
        shop.m_buy->GetComponent<Button>()->Press();
        game->RunFrames(2);   // the replaced body goes at the end of the frame
    }
};

// Someone on screen who wears the equipped skin: how the game gets there, the object
// its bodies hang under, its body now, and the template a skin dresses it from.
struct Wearer {
    // The name labels the failure trace of the case.
    const char* name;
    // Brings the game to the place and tells whether the wearer is there; the caller stops the
    // test on false.
    bool (*enter)(TestEngine& game);
    // Null while the wearer is absent. The object outlives a change of skin, so bodies can be
    // counted under it before and after.
    GameObject* (*owner)();
    // Looks the body up again at each call, since equipping replaces it and a kept pointer would
    // go stale.
    GameObject* (*body)();
    // Maps a skin to a resource path. The trailing underscore is needed because template is a C++
    // keyword.
    std::string (*template_)(const std::string& skin);
};

// Desert becomes Character/Desert.
std::string AvatarTemplate(const std::string& skin) { return "Character/" + skin; }
// Contestants have templates of their own: Desert becomes Character/Tourna_Character/Desert
// Variant.
std::string ContestantTemplate(const std::string& skin) { return "Character/Tourna_Character/" + skin + " Variant"; }

// Outside a tournament the player is of another type, the cast gives null and so does this
// function, which lets callers use it as a test of presence.
TournamentEntryerBehaviour* PlayersContestant() {
    auto* rig = dynamic_cast<TournamentPlayerBehaviour*>(PlayerBehaviour::Get());
    return rig ? rig->GetEntryer() : nullptr;
}

// The lambdas capture nothing, which is what lets them be stored as plain function pointers. They
// start from the current singletons on each call and give null as soon as a link is missing.
const Wearer wearers[] = {
    {"the avatar at a level's shooting positions",
     [](TestEngine& game) { return LoadStageWithTargets(game, 5) && PlayerCharacterBehaviour::Get(); },
     [] { return PlayerCharacterBehaviour::Get() ? &PlayerCharacterBehaviour::Get()->gameObject() : nullptr; },
     []() -> GameObject* {
         PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
         AnimatorBehaviour* animator = avatar ? avatar->Animator() : nullptr;
         return animator ? &animator->gameObject() : nullptr;
     },
     AvatarTemplate},
    {"the player's tournament contestant",
     [](TestEngine& game) {
         // The preferences are written between the restart and the boot, so that the new run
         // starts out on the tournament stage.
         game.Restart();
         PlayerPrefs::SetInt("StageIndex", 20);
         PlayerPrefs::SetInt("Tournament.Save", 3);
         PlayerPrefs::SetInt("Tournament.Index", 3);
         BootGame(game);
         // Reaching a level is not enough: the stage must be a tournament and the player's
         // contestant must exist in it.
         return RunUntilInLevel(game) && dynamic_cast<TournamentBehaviour*>(StageBehaviour::Get()) && PlayersContestant();
     },
     [] { return PlayersContestant() ? &PlayersContestant()->gameObject() : nullptr; },
     []() -> GameObject* {
         TournamentEntryerBehaviour* contestant = PlayersContestant();
         // The contestant offers no body directly, so it is found through its Animator, inactive
         // ones included.
         Animator* animator = contestant ? contestant->GetComponentInChildren<Animator>(true) : nullptr;
         return animator ? &animator->gameObject() : nullptr;
     },
     ContestantTemplate},
    {"the camp character",
     [](TestEngine& game) {
         // Goes in through the camp button of the level's interface. A missing button or a refused
         // click counts as not getting there.
         InterfaceEventListener* hud = InterfaceEventListener::This.Get();
         ButtonCamp* camp = hud && hud->m_camp ? hud->m_camp->GetComponent<ButtonCamp>() : nullptr;
         if (!camp || !camp->ONCLICK()) return false;
         // The camp takes a while to load, so both the shop's own view of being in camp and the
         // player's controller are awaited, up to a limit.
         if (!game.RunUntil([] { return ViewShop::InCamp() && CampPlayerController::Get(); }, 240)) return false;
         game.RunFrames(2);
         return true;
     },
     [] { return CampPlayerController::Get() ? &CampPlayerController::Get()->gameObject() : nullptr; },
     []() -> GameObject* {
         CampPlayerController* camp = CampPlayerController::Get();
         CampCharacterBehaviour* character = camp ? camp->Character() : nullptr;
         AnimatorBehaviour* driver = character ? character->Animator() : nullptr;
         // Two steps are needed here: the character's driver first, then the Animator it drives,
         // whose object is the body.
         Animator* animator = driver ? driver->Animator() : nullptr;
         return animator ? &animator->gameObject() : nullptr;
     },
     AvatarTemplate},
};

// The body was made from that template: instances carry the template's name first.
bool MadeFrom(const GameObject* body, const std::string& path) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // body named Desert with a suffix matches the template Desert. A missing body or template
    // gives false.
    const GameObject* sample = Resources::Load<GameObject>(path);
    return body && sample && body->name.rfind(sample->name, 0) == 0;
}

// Bodies made from that template still under the wearer.
int BodiesFrom(GameObject& owner, const std::string& path) {
    // Each match adds 1. Inactive bodies count too, so one that was merely hidden instead of
    // removed is still noticed.
    int bodies = 0;
    for (Animator* animator : owner.GetComponentsInChildren<Animator>(true)) bodies += MadeFrom(&animator->gameObject(), path);
    return bodies;
}

TEST_F(ShopCharacterIconTest, TheStoredSkinIsEquippedWhenThePageOpensAndDefaultWhenNoneIsStored) {
    struct Row {
        const char* stored;   // nullptr: absent
        const char* equipped;
    };
    // Without a stored skin the page falls back to Default.
    const Row rows[] = {{nullptr, "Default"}, {"", "Default"}, {"Arctic", "Arctic"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored ? row.stored : "absent");
        if (row.stored) PlayerPrefs::SetString("Character", row.stored);
        else PlayerPrefs::DeleteKey("Character");
        ViewShop* shop = OpenSkins();
        ASSERT_NE(shop, nullptr);
        EXPECT_FALSE(shop->IsWeaponTab());
        EXPECT_TRUE(shop->m_characterView->activeInHierarchy());
        // At least two icons are needed for the loop to see both an equipped and an unequipped
        // one.
        ASSERT_GE(Icons(*shop).size(), 2u);
        for (ShopCharacterIcon* icon : Icons(*shop)) {
            SCOPED_TRACE(icon->source);
            const bool equipped = icon->source == row.equipped;
            EXPECT_EQ(icon->IsEquip(), equipped);
            EXPECT_EQ(icon->m_equip->activeSelf(), equipped);
            EXPECT_EQ(icon->m_select->activeSelf(), equipped) << "the equipped skin is the one selected";
            EXPECT_FALSE(icon->m_lock->activeSelf()) << "every skin is owned";
            EXPECT_TRUE(icon->IsPurchased());
        }
        // The addresses are compared, so the remembered selection has to be this page's icon and
        // not one left from an earlier row.
        EXPECT_EQ(ShopCharacterIcon::GetPre(), &Icon(*shop, row.equipped));
        EXPECT_FALSE(shop->m_buy->activeSelf()) << "nothing to do for the equipped skin";
        EXPECT_FALSE(shop->m_claim->gameObject().activeSelf());
        // With the key deleted beforehand, Default can be read here because opening the page
        // stored it.
        EXPECT_EQ(PlayerPrefs::GetString("Character", ""), row.equipped) << "opening re-applies it";
        // Closes the shop so that the next row's page is built from its own stored skin.
        ViewShop::OFF();
        game->RunFrames(2);
    }
}

TEST_F(ShopCharacterIconTest, ASelectedSkinIsEquippedByTheUseButtonWithoutGoldOrAVideo) {
    ViewShop* shop = OpenSkins();
    ASSERT_NE(shop, nullptr);
    const int gold = Gold::Get();
    PublisherSdk::ClearCalls();
    // Default comes last so that going back to it is tested as a real change, after Night was
    // equipped.
    for (const char* skin : {"Desert", "Night", "Default"}) {
        SCOPED_TRACE(skin);
        ShopCharacterIcon& icon = Icon(*shop, skin);
        // Taken before the press, because the press moves the remembered selection to the new
        // icon.
        ShopCharacterIcon* before = ShopCharacterIcon::GetPre();
        icon.GetComponent<Button>()->Press();
        game->RunFrames(1);
        EXPECT_TRUE(icon.m_select->activeSelf());
        // Skipped when nothing was selected before or when the same icon is pressed again, as no
        // mark has to go out then.
        if (before && before != &icon) {
            EXPECT_FALSE(before->m_select->activeSelf()) << "one selection at a time";
        }
        EXPECT_FALSE(icon.m_equip->activeSelf()) << "selected, not yet equipped";
        EXPECT_TRUE(shop->m_buy->activeSelf());
        // The button shows a word where a price would stand, and its icon is hidden.
        EXPECT_EQ(shop->m_price->text, "Use");
        EXPECT_FALSE(shop->m_buy_icon->activeSelf());
        EXPECT_FALSE(shop->m_claim->gameObject().activeSelf());

        shop->m_buy->GetComponent<Button>()->Press();
        game->RunFrames(1);
        EXPECT_EQ(PlayerPrefs::GetString("Character", ""), skin);
        // Equipping also records the skin as owned, under a key that ends in the skin's name.
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("Assets.Character.Purchase.") + skin, 0), 1);
        EXPECT_TRUE(icon.m_equip->activeSelf());
        for (ShopCharacterIcon* other : Icons(*shop))
            if (other != &icon) {
                EXPECT_FALSE(other->m_equip->activeSelf()) << other->source;
            }
        EXPECT_FALSE(shop->m_buy->activeSelf()) << "the equipped skin needs no button";
        EXPECT_TRUE(ViewShop::Is()) << "the page stays open for another skin";
    }
    // Compared once after the loop, so the sum covers all three changes.
    EXPECT_EQ(Gold::Get(), gold);
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo"));
}

TEST_F(ShopCharacterIconTest, TheSkinOutlastsTheShopAndIsEquippedAgainAfterARestart) {
    ViewShop* shop = OpenSkins();
    ASSERT_NE(shop, nullptr);
    Icon(*shop, "Urban").GetComponent<Button>()->Press();
    game->RunFrames(1);
    shop->m_buy->GetComponent<Button>()->Press();
    game->RunFrames(1);
    ViewShop::OFF();
    game->RunFrames(2);
    // The remembered icon was destroyed with the page, and the reference has to notice that
    // instead of giving out a dead pointer.
    EXPECT_FALSE(ShopCharacterIcon::GetPre()) << "a destroyed icon reads as none";

    // Only stored preferences can carry the skin over this point. The shop is fetched again below
    // because the old pointer belongs to the ended run.
    game->Restart();
    BootGame(*game);
    ASSERT_TRUE(RunUntilInLevel(*game));
    shop = OpenSkins();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Icon(*shop, "Urban").m_equip->activeSelf());
    EXPECT_FALSE(Icon(*shop, "Default").m_equip->activeSelf());
}

TEST_F(ShopCharacterIconTest, InTheCampTheShopOpensOnTheSkinsWithTheWeaponTabsOff) {
    // Loads the camp scene directly instead of through the camp button, so the current scene has
    // to be set by hand once the camp is up and before the shop opens.
    ASSERT_TRUE(LibraryBase::LoadScene(SceneLevel::Camp));
    ASSERT_TRUE(game->RunUntil([] { return CampBehaviour::Is(); }, 120));
    GameBehaviour::SetCurrentScene(LibraryBase::GetScene(SceneLevel::Camp));
    ViewShop::ON();
    game->RunFrames(2);
    ViewShop* shop = ViewShop::This.Get();
    ASSERT_NE(shop, nullptr);
    // No tab is pressed in this test, so the character page has to be what the shop shows by
    // itself.
    EXPECT_FALSE(shop->IsWeaponTab());
    EXPECT_TRUE(shop->m_characterView->activeInHierarchy());
    EXPECT_FALSE(shop->m_special->activeSelf());
    // Tabs are told apart by the alpha of their image: 1 for the character tab, 0 for the rest.
    for (const Ref<Module::Shop::ButtonShopTab>& tab : shop->Tabs)
        EXPECT_FLOAT_EQ(tab->m_image->color.a, tab->nCategory == ASSET_CATEGORY::CHARACTER ? 1.0f : 0.0f);
    ShopCharacterIcon& icon = Icon(*shop, "Jungle");
    icon.GetComponent<Button>()->Press();
    game->RunFrames(1);
    shop->m_buy->GetComponent<Button>()->Press();
    game->RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetString("Character", ""), "Jungle");
}

TEST_F(ShopCharacterIconTest, EquippingASkinOnThePageReDressesItsWearerFromThatSkinsTemplate) {
    for (const Wearer& wearer : wearers) {
        SCOPED_TRACE(wearer.name);
        // The fixture has already set up the first case; later ones rebuild the game by hand, so
        // that no wearer or open scene carries over.
        if (&wearer != &wearers[0]) {
            TearDown();
            SetUp();
        }
        // Stored before entering, so that the wearer arrives in Default and both skins below are
        // real changes.
        PlayerPrefs::SetString("Character", "Default");
        ASSERT_TRUE(wearer.enter(*game));
        ASSERT_NE(wearer.owner(), nullptr);
        ViewShop* shop = OpenSkins();
        ASSERT_NE(shop, nullptr);
        std::string previous;
        for (const std::string skin : {"Desert", "Night"}) {
            SCOPED_TRACE(skin);
            const std::string path = wearer.template_(skin);
            // Checked first, because a missing template would make MadeFrom false and let the next
            // assertion pass for the wrong reason.
            ASSERT_NE(Resources::Load<GameObject>(path), nullptr) << path;
            ASSERT_FALSE(MadeFrom(wearer.body(), path)) << "not yet in that skin";
            EquipThroughThePage(*shop, skin);
            EXPECT_TRUE(MadeFrom(wearer.body(), path)) << (wearer.body() ? wearer.body()->name : "no body");
            // Catches a second body put on top of the first, which the check above would not
            // notice.
            EXPECT_EQ(BodiesFrom(*wearer.owner(), path), 1) << "one body";
            // Empty on the first pass, which has no earlier skin from this loop to look for. On
            // the second, no Desert body may be left under the wearer once Night is on.
            if (!previous.empty()) {
                EXPECT_EQ(BodiesFrom(*wearer.owner(), wearer.template_(previous)), 0) << "the previous body is gone";
            }
            previous = skin;
        }
        ViewShop::OFF();
        game->RunFrames(2);
    }
}

TEST_F(ShopCharacterIconTest, EverySkinOfThePageHasABodyToWear) {
    ViewShop* shop = OpenSkins();
    ASSERT_NE(shop, nullptr);
    for (ShopCharacterIcon* icon : Icons(*shop)) {
        SCOPED_TRACE(icon->source);
        // Templates are inspected as loaded, without making a body, so every skin can be checked
        // without equipping it.
        const GameObject* body = Resources::Load<GameObject>("Character/" + icon->source);
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->GetComponentInChildren<Animator>(true), nullptr) << "the wearer drives the body's animator";
        // A skin without this helper would load and animate but leave the rifle nowhere to attach.
        EXPECT_NE(body->GetComponentInChildren<SniperHelper>(true), nullptr) << "a mount for the rifle";
        // The tournament uses a separate template for each skin, so a new icon needs both of them.
        const GameObject* contestant = Resources::Load<GameObject>(ContestantTemplate(icon->source));
        ASSERT_NE(contestant, nullptr) << "a tournament contestant can wear it too";
        EXPECT_NE(contestant->GetComponentInChildren<Animator>(true), nullptr);
    }
}

}  // namespace
