/*
 * Drives the attack, reload and life tracks of the combat upgrade view and checks level, price,
 * payment and shown values. Each track's level is a stored preference, and the price follows from
 * it, using the level's balance values when these exist and a fixed formula otherwise. A tap pays
 * with gold when there is enough, shows a rewarded video when there is not, and does nothing at
 * the last level. Views are reopened where they have to show gold or levels changed from outside,
 * and pointers into a closed view have to be fetched again.
 */
#include "meta/shop/CombatUpgradeBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stage/targets/WildBalanceController.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

namespace {

class CombatUpgradeBehaviourTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        // Set before a view is opened, so the tests run with the upgrade test group switched on.
        ABTest::CombatUpgrade = true;
        GameBehaviour::stageIndex = 2;
    }
    // Runs two frames so that the view is ready to read. Null means it did not open, which the
    // tests assert on before they use it.
    ViewCombatUpgrade* Open() {
        ViewCombatUpgrade::ON();
        game->RunFrames(2);
        return ViewCombatUpgrade::Get();
    }
    // The frames let the closed view go before another one is opened.
    void Close() {
        ViewCombatUpgrade::OFF();
        game->RunFrames(2);
    }
    // Empties the purse and then pays in, so the balance ends at value whatever was there before.
    void SetGold(int value) {
        Gold::Out(Gold::Get());
        Gold::In(value);
    }
    // The Button sits on the track's own object, so the tap takes the same way as a player's
    // press.
    static void Tap(CombatUpgradeBehaviour& track) { track.GetComponent<Button>()->Press(); }
};

TEST_F(CombatUpgradeBehaviourTest, AStoredLevelBelowTwoIsLevelOneAndThePriceGrowsByLevel) {
    struct Row {
        const char* name;
        int stored;   // -1: absent
        int level;
        int withBalance;      // 250 + 50 per level above 1
        int withoutBalance;   // 10 per level + 90
    };
    // Worked for level 7: 250 + 50 * 6 = 550 with balance values, and 10 * 7 + 90 = 160 without.
    const Row rows[] = {{"absent", -1, 1, 250, 100}, {"0", 0, 1, 250, 100}, {"1", 1, 1, 250, 100},
                        {"2", 2, 2, 300, 110}, {"7", 7, 7, 550, 160}};
    ViewCombatUpgrade* view = Open();
    ASSERT_NE(view, nullptr);
    CombatUpgradeBehaviour& attack = *view->m_attack_upgrade;
    WildBalanceController* balance = WildBalanceController::This.Get();
    ASSERT_NE(balance, nullptr) << "every level has its balance values";
    // Pins both costs so that the expected prices do not depend on the data of the loaded level.
    balance->DefaultUpgradeCost = 250;
    balance->UpgradeCostUpPerLevel = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.stored < 0) PlayerPrefs::DeleteKey("AttackUp.Level");
        else PlayerPrefs::SetInt("AttackUp.Level", row.stored);
        // Level and price follow the preference at each call, so the open view needs no refresh
        // between rows.
        EXPECT_EQ(attack.Level(), row.level);
        EXPECT_EQ(attack.Price(), row.withBalance);
    }
    // Removes the balance object to reach the fallback price. The frame lets the destruction
    // finish before This is tested, and balance must not be used after it.
    LibraryBase::Destroy(&balance->gameObject());
    game->RunFrames(1);
    ASSERT_FALSE(WildBalanceController::This);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ", no balance values");
        if (row.stored < 0) PlayerPrefs::DeleteKey("AttackUp.Level");
        else PlayerPrefs::SetInt("AttackUp.Level", row.stored);
        EXPECT_EQ(attack.Price(), row.withoutBalance);
    }
}

TEST_F(CombatUpgradeBehaviourTest, GoldEqualToThePriceBuysTheLevelAndOneCoinLessOffersTheVideo) {
    ViewCombatUpgrade* view = Open();
    ASSERT_NE(view, nullptr);
    CombatUpgradeBehaviour& life = *view->m_life_upgrade;
    ASSERT_EQ(life.Price(), 100);

    // One coin short of the price. The view is reopened so that the badge is worked out for this
    // amount, and the track is fetched again because life belonged to the closed view.
    SetGold(99);
    Close();
    view = Open();
    CombatUpgradeBehaviour& shortLife = *view->m_life_upgrade;
    EXPECT_TRUE(shortLife.m_ad->activeSelf()) << "short of gold: the video badge";
    PublisherSdk::ClearCalls();
    // The video is asked for but not watched to the end, so level and gold have to stay as they
    // were; the recorded call shows that the tap did ask for one.
    PublisherSdk::Settings().videoOutcome = VideoOutcome::Skip;
    Tap(shortLife);
    game->RunSeconds(0.5f);
    EXPECT_TRUE(SdkCalled("ShowRewardedVideo(Upgrade_Life"));
    EXPECT_EQ(Gold::Get(), 99);
    EXPECT_EQ(shortLife.Level(), 1) << "a skipped video grants nothing";
    PublisherSdk::Settings().videoOutcome = VideoOutcome::Watch;
    Tap(shortLife);
    // The reward may arrive some frames after the tap, so the level is polled up to a limit
    // instead of being read at once.
    ASSERT_TRUE(game->RunUntil([&] { return shortLife.Level() == 2; }, 120)) << "the watched video grants the level";
    EXPECT_EQ(Gold::Get(), 99) << "and costs no gold";
    EXPECT_EQ(PlayerPrefs::GetInt("LifeUp.Level", 0), 2);

    SetGold(110);   // the price of level 2
    Close();
    view = Open();
    CombatUpgradeBehaviour& richLife = *view->m_life_upgrade;
    EXPECT_FALSE(richLife.m_ad->activeSelf());
    // Forgets the videos recorded above, which would otherwise upset the check that this purchase
    // showed none.
    PublisherSdk::ClearCalls();
    Tap(richLife);
    game->RunFrames(1);
    EXPECT_EQ(richLife.Level(), 3);
    EXPECT_EQ(Gold::Get(), 0);
    EXPECT_FALSE(SdkCalled("ShowRewardedVideo"));
    // Both texts follow the purchase without reopening the view; the prices run 100, 110, 120 for
    // levels 1 to 3.
    EXPECT_EQ(richLife.m_level->text, "3");
    EXPECT_EQ(richLife.m_cost->text, "120");
}

TEST_F(CombatUpgradeBehaviourTest, TheLastLevelShowsTheMaximumMarkAndIgnoresTaps) {
    ViewCombatUpgrade* view = Open();
    ASSERT_NE(view, nullptr);
    CombatUpgradeBehaviour& reload = *view->m_reload_upgrade;
    reload.LevelLimit = 5;
    // Far more gold than a level costs, so a tap without effect is due to the limit and not to the
    // purse.
    SetGold(100000);
    struct Row {
        int level;
        bool max;
        int after;
    };
    // At level 4 of 5 one tap still buys; at level 5 the mark replaces the price and the tap
    // changes nothing.
    const Row rows[] = {{4, false, 5}, {5, true, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        PlayerPrefs::SetInt("ReloadUp.Level", row.level);
        // The level was written straight to the preferences, so the track has to be told to redraw
        // its marks.
        reload.Refresh();
        EXPECT_EQ(reload.IsLevelUp(), !row.max);
        EXPECT_EQ(reload.m_max->activeSelf(), row.max);
        EXPECT_EQ(reload.m_cost->gameObject().activeSelf(), !row.max);
        const int gold = Gold::Get();
        // Taken before the tap, because buying raises the level and the price with it.
        const int price = reload.Price();
        Tap(reload);
        game->RunFrames(1);
        EXPECT_EQ(reload.Level(), row.after);
        EXPECT_EQ(Gold::Get(), row.max ? gold : gold - price);
    }
    // A limit of 0 switches the cap off, so even level 50 can be raised.
    reload.LevelLimit = 0;
    PlayerPrefs::SetInt("ReloadUp.Level", 50);
    EXPECT_TRUE(reload.IsLevelUp()) << "no limit";
}

TEST_F(CombatUpgradeBehaviourTest, EachTrackShowsItsValueNowAndAfterTheNextLevel) {
    struct Row {
        const char* name;
        int attack, reload, life;   // stored levels
        const char* attackNow; const char* attackNext;
        const char* reloadNow; const char* reloadNext;
        const char* lifeNow; const char* lifeNext;
    };
    // Defaults: attack 0.5 + 0.1 a level, reload 3.4 - 0.1 a level down to 0.5, life 3 + 0.2 a level.
    const Row rows[] = {
        {"first levels", 1, 1, 1, "5", "6", "3.4s", "3.3s", "30", "32"},
        {"third levels", 3, 3, 3, "7", "8", "3.2s", "3.1s", "34", "36"},
        {"one above the shortest reload", 1, 29, 1, "5", "6", "0.6s", "0.5s", "30", "32"},
        {"the shortest reload", 1, 30, 1, "5", "6", "0.5s", "0.5s", "30", "32"},
        {"past the shortest reload", 1, 31, 1, "5", "6", "0.5s", "0.5s", "30", "32"},
    };
    // Attack and life are shown times ten, and growth starts above level 1: attack at level 3 is
    // 0.5 + 0.1 * 2 = 0.7, shown as 7. Reload at level 29 is 3.4 - 2.8 = 0.6; level 30 reaches 0.5
    // and level 31 stays there.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerPrefs::SetInt("AttackUp.Level", row.attack);
        PlayerPrefs::SetInt("ReloadUp.Level", row.reload);
        PlayerPrefs::SetInt("LifeUp.Level", row.life);
        // Opened after the levels are stored and closed at the end of the row, so each row reads
        // texts built from its own levels.
        ViewCombatUpgrade* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_attack_upgrade->currentValue->text, row.attackNow);
        EXPECT_EQ(view->m_attack_upgrade->changeValue->text, row.attackNext);
        EXPECT_EQ(view->m_reload_upgrade->currentValue->text, row.reloadNow);
        EXPECT_EQ(view->m_reload_upgrade->changeValue->text, row.reloadNext);
        EXPECT_EQ(view->m_life_upgrade->currentValue->text, row.lifeNow);
        EXPECT_EQ(view->m_life_upgrade->changeValue->text, row.lifeNext);
        Close();
    }
}

TEST_F(CombatUpgradeBehaviourTest, ABoughtLevelRaisesThePlayersValue) {
    const WildBalanceController* balance = WildBalanceController::This.Get();
    ASSERT_NE(balance, nullptr);
    // Read before the purchase, so that the raise is measured against the player's own starting
    // value.
    const float attack = balance->GetPlaterAttackPoint();
    ViewCombatUpgrade* view = Open();
    ASSERT_NE(view, nullptr);
    // Enough for the first purchase, so the tap pays in gold and the level is there one frame
    // later.
    SetGold(100);
    Tap(*view->m_attack_upgrade);
    game->RunFrames(1);
    EXPECT_NEAR(balance->GetPlaterAttackPoint(), attack + balance->AttackUpPerLevel, 1e-5f);
    EXPECT_EQ(view->m_attack_upgrade->currentValue->text, "6") << "the view shows the new value at once";
    EXPECT_EQ(view->m_attack_upgrade->changeValue->text, "7");
}

}  // namespace
