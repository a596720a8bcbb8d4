/*
 * Checks how a camp structure is priced, paid for in steps, built by payment or by video, and
 * marked in the world. The fixture empties the wallet first; tests then add what they need, load
 * the camp with Visit and call the controller's zone handlers directly, so nobody has to walk or
 * wait. Results are read from the stored amount, the markers, the renderers and the wallet. Leave
 * and Visit reload the scene, so a structure has to be looked up again after them. The last
 * fixture lets the physics world drive the same path.
 */
#include "modes/camp/CampStructure.h"

#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/tweens/objChubby.h"
#include "meta/economy/Finance.h"
#include "meta/economy/MetaCoin.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampPlayerController.h"
#include "modes/camp/CampStick.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include "tests/modes/camp/CampVisit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

class CampStructureTest : public CampVisitTest {
protected:
    void SetUp() override {
        CampVisitTest::SetUp();
        // Spends the whole balance, so after In(5) the wallet holds exactly 5 and the tests can
        // compare exact sums.
        Finance::Out(Finance::Get());
    }
    // One pay step of the controller on the structure's trigger, without the wait.
    static void Step(CampStructure& structure) {
        // A failed ASSERT in this helper returns from the helper only; the calling test carries
        // on.
        CampPlayerController* controller = CampPlayerController::Get();
        ASSERT_NE(controller, nullptr);
        Collider* trigger = structure.GetComponentInChildren<Collider>(true);
        ASSERT_NE(trigger, nullptr);
        // A step sets this delay again, so it is cleared before each one. Otherwise a second Step
        // with no frames in between would still be waiting and pay nothing.
        controller->structure_buy_delay = 0.0f;
        controller->OnZoneStay(*trigger);
    }
    // Reports that the character left the marker, which is what turns a part-paid structure's
    // video offer back into a coin marker.
    static void Exit(CampStructure& structure) {
        Collider* trigger = structure.GetComponentInChildren<Collider>(true);
        ASSERT_NE(trigger, nullptr);
        CampPlayerController::Get()->OnZoneExit(*trigger);
    }
    // A structure without a coin marker counts as not shown, so this can be asked of built and
    // unoffered structures too.
    [[nodiscard]] static bool CoinShown(const CampStructure& structure) {
        return structure.Stick() && structure.Stick()->gameObject().activeInHierarchy();
    }
    // One disabled renderer is enough for false, so a half-shown building does not pass. Inactive
    // children are searched as well.
    [[nodiscard]] static bool Visible(const CampStructure& structure) {
        for (Renderer* renderer : structure.GetComponentsInChildren<Renderer>(true))
            if (!renderer->enabled()) return false;
        return true;
    }
    // Entries count from 1 while the Structures list counts from 0: StoreBuilt(1, 1) writes
    // Camp.Put.Area01.01.collected, which is list index 0. Call it before Visit, so that the camp
    // finds the value when it loads.
    static void StoreBuilt(int area, int entry) {
        char key[48];
        std::snprintf(key, sizeof key, "Camp.Put.Area%02d.%02d.collected", area, entry);
        PlayerPrefs::SetInt(key, 1);
    }
};

TEST(CampStructure, AStepPaysAFiftiethOfTheCostWithinWhatIsLeftAndWhatTheWalletHolds) {
    struct Row {
        int cost, paid, balance, amount;
    };
    // The step is cost / 50 in whole numbers, cut to what is left to pay and to the balance, then
    // raised to at least 1. For 370 that is 7; for 1000 with 990 paid, 20 is cut to 10; for 49 the
    // division gives 0, which becomes 1.
    const Row rows[] = {
        {100, 0, 5, 2},   {100, 2, 3, 2},  {100, 4, 1, 1},     // the Part's own example, step by step
        {100, 5, 0, 1},                                       // nothing left in the wallet: 1, which is refused
        {370, 0, 1000, 7}, {1000, 0, 5000, 20}, {1000, 990, 5000, 10},
        {49, 0, 100, 1},  {50, 0, 100, 1},  {99, 0, 100, 1},   {100, 0, 100, 2},   // cost / 50 on both sides of 1 and 2
        {100, 99, 100, 1}, {10, 0, 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.cost << " paid " << row.paid << " balance " << row.balance);
        EXPECT_EQ(CampPlayerController::StepAmount(row.cost, row.paid, row.balance), row.amount);
    }
}

TEST_F(CampStructureTest, TheCostIsATenthUnderCampCoinsAndNothingCountsAsBuilt) {
    struct Row {
        int nCost;
        bool metaCoin;
        int cost;
        bool collected;   // on a fresh store
    };
    // Camp coins divide the price by ten and drop the remainder: 370 gives 37, while 9 and 5 give
    // 0. With a cost of 0 the stored amount of 0 already covers it, so those rows count as
    // collected without any payment.
    const Row rows[] = {
        {370, true, 37, false}, {370, false, 370, false}, {100, true, 10, false}, {10, true, 1, false},
        {9, true, 0, true},     {5, true, 0, true},       {5, false, 5, false},   {1000, true, 100, false},
    };
    GameObject& area = GameObject::Create("AreaTest");
    GameObject& object = GameObject::Create("01");
    // The ID is joined from the parent's name and the object's own name, so the structure needs an
    // area above it.
    object.transform().SetParent(&area.transform());
    CampStructure& structure = object.AddComponent<CampStructure>();
    EXPECT_EQ(structure.ID(), "Camp.Put.AreaTest.01");
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.nCost << (row.metaCoin ? " under camp coins" : " in gold"));
        ABTest::MetaCoin = row.metaCoin;
        structure.nCost = row.nCost;
        EXPECT_EQ(structure.Cost(), row.cost);
        EXPECT_EQ(structure.IsCollected(), row.collected);
    }
    // The last row leaves the switch on. The checks below need the cost of 100 in gold; under camp
    // coins it would be 10 and a stored 99 would already be enough.
    ABTest::MetaCoin = false;
    structure.nCost = 100;
    PlayerPrefs::SetInt(structure.ID(), 99);
    EXPECT_FALSE(structure.IsCollected());
    PlayerPrefs::SetInt(structure.ID(), 100);
    EXPECT_TRUE(structure.IsCollected()) << "paid in full";
    PlayerPrefs::SetInt(structure.ID(), 1);
    // The flag decides by itself here, since the stored 1 is far below the cost of 100.
    PlayerPrefs::SetInt(structure.ID() + ".collected", 1);
    EXPECT_TRUE(structure.IsCollected()) << "built by a video";
}

// A step on a cost of 100 is 2, so a wallet of 5 goes 5, 3, 1, 0. The third step is cut to the
// last coin. The fourth asks for the minimum of 1, which the empty wallet cannot pay, and that
// refusal on a part-paid structure brings up the video marker.
TEST_F(CampStructureTest, OnAHundredWithFiveLeftTheStepsAre2And2And1ThenTheMarkerAsksForAVideo) {
    Finance::In(5);
    Visit(0);
    CampStructure* structure = Structure("Area01", 0);
    ASSERT_NE(structure, nullptr);
    ASSERT_EQ(structure->Cost(), 100);
    ASSERT_TRUE(CoinShown(*structure));
    EXPECT_EQ(structure->Stick()->m_cost->text, "100");

    std::vector<int> stored;
    for (int i = 0; i < 4; ++i) {
        Step(*structure);
        stored.push_back(structure->GetSaveGold());
    }
    EXPECT_EQ(stored, (std::vector<int>{2, 4, 5, 5})) << "2, 2 and 1 paid; the fourth step refused";
    EXPECT_EQ(Finance::Get(), 0);
    // Put without an argument reads the amount paid so far; with an argument it makes a payment
    // and tells whether it was taken.
    EXPECT_EQ(structure->Put(), 5);
    EXPECT_EQ(structure->Stick()->m_cost->text, "95");
    // The marker's value is the paid share, 5 / 100, while its text counts down what is left.
    EXPECT_FLOAT_EQ(structure->Stick()->value, 0.05f);
    EXPECT_FALSE(CoinShown(*structure));
    EXPECT_TRUE(structure->IsAd()) << "a part-paid structure can be finished with a video";

    Exit(*structure);
    EXPECT_TRUE(CoinShown(*structure)) << "leaving the marker turns it back";
    EXPECT_FALSE(structure->IsAd());
    EXPECT_FALSE(structure->IsActive());

    // The payment is kept across visits.
    Leave();
    Visit(0);
    // The old pointer belonged to the unloaded scene, so the structure is fetched again.
    structure = Structure("Area01", 0);
    EXPECT_EQ(structure->Put(), 5);
    EXPECT_EQ(structure->Stick()->m_cost->text, "95");
    EXPECT_FALSE(Visible(*structure));
}

// The step amount is still 1 with nothing in the wallet, so both steps reach the payment and are
// refused there. Unlike the part-paid case above, a refusal with nothing stored leaves the coin
// marker in place.
TEST_F(CampStructureTest, WithAnEmptyWalletAFreshMarkerTakesNothingAndStaysACoinMarker) {
    Visit(0);
    CampStructure* structure = Structure("Area01", 1);
    ASSERT_NE(structure, nullptr);
    Step(*structure);
    Step(*structure);
    EXPECT_EQ(structure->GetSaveGold(), 0);
    EXPECT_TRUE(CoinShown(*structure)) << "nothing paid before: no video offered";
    EXPECT_FALSE(structure->IsAd());
}

TEST_F(CampStructureTest, APaymentIsRefusedWhenItWouldOverpayOrFindsNoMarker) {
    Finance::In(1000);
    Visit(0);
    CampStructure* offered = Structure("Area01", 0);
    CampStructure* unoffered = Structure("Area01", 5);
    ASSERT_NE(offered, nullptr);
    ASSERT_NE(unoffered, nullptr);
    EXPECT_EQ(unoffered->Stick(), nullptr) << "only three structures carry markers";
    // The wallet could pay 10 easily; the missing marker alone is the reason for the refusal.
    EXPECT_FALSE(unoffered->Put(10));
    EXPECT_FALSE(offered->Put(0));
    EXPECT_FALSE(offered->Put(-3));
    EXPECT_FALSE(offered->Put(101)) << "more than the cost";
    EXPECT_FALSE(offered->Put(1001)) << "more than the wallet";
    EXPECT_EQ(Finance::Get(), 1000);
    EXPECT_TRUE(offered->Put(99));
    // 99 is stored, so 2 more would make 101 on a cost of 100. The refusal takes nothing: the
    // balance stays at 1000 - 99 = 901.
    EXPECT_FALSE(offered->Put(2)) << "more than what is left";
    EXPECT_EQ(Finance::Get(), 901);
}

TEST_F(CampStructureTest, PaidInFullItIsBuiltWithABounceAndTheAreaOffersTheNext) {
    Finance::In(1000);
    Visit(0);
    CampStructure* first = Structure("Area01", 0);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(Visible(*first));
    ASSERT_NE(first->GetComponentInChildren<Collider>(true), nullptr);
    EXPECT_TRUE(first->GetComponentInChildren<Collider>(true)->isTrigger) << "an unbuilt structure is only a trigger";
    // At 2 a step the cost of 100 takes 50 steps. The limit of 60 leaves some room and ends the
    // loop if the structure never gets built.
    for (int i = 0; i < 60 && !first->IsActive(); ++i) Step(*first);
    ASSERT_TRUE(first->IsActive());
    EXPECT_EQ(first->GetSaveGold(), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(first->ID() + ".collected"), 1);
    EXPECT_EQ(Finance::Get(), 900);
    EXPECT_TRUE(Visible(*first));
    EXPECT_EQ(first->Stick(), nullptr);
    EXPECT_EQ(first->StickAd(), nullptr);
    objChubby* bounce = first->GetComponent<objChubby>();
    ASSERT_NE(bounce, nullptr);
    EXPECT_FLOAT_EQ(bounce->Power, 0.15f);
    EXPECT_FLOAT_EQ(bounce->fSpeed, 0.65f);
    // The colliders are looked for only after frames have run, not straight after the last
    // payment.
    game->RunFrames(2);
    EXPECT_EQ(first->GetComponentInChildren<Collider>(true), nullptr) << "a building has no colliders";

    // With index 0 built, the offers move on to 1, 2 and 3, and the last of these gets the video
    // marker.
    CampStructure* fourth = Structure("Area01", 3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->IsAd()) << "the third offered one, once an earlier one is built";
    EXPECT_FALSE(first->Put(1)) << "a built structure takes nothing";
    EXPECT_EQ(Finance::Get(), 900);

    Leave();
    Visit(0);
    first = Structure("Area01", 0);
    EXPECT_TRUE(first->IsActive()) << "a building is permanent";
    EXPECT_TRUE(Visible(*first));
    EXPECT_EQ(first->Stick(), nullptr);
}

// The walk goes through the list in order, passes over built structures and offers the first three
// others. The third offer is a video marker only if something before it is built: with index 2
// built the offers are 0, 1 and 3, and 3 asks for a video, while in a fresh area the third offer
// is index 2 and takes coins.
TEST_F(CampStructureTest, TheMarkerKindFollowsTheListIndexAndTheWalk) {
    struct Row {
        const char* name;
        std::set<int> built;   // list indices stored as built before the visit
        std::set<int> coin;    // offered with a coin marker
        std::set<int> video;   // offered with a video marker
    };
    const std::vector<Row> rows = {
        {"a fresh area: three coin markers", {}, {0, 1, 2}, {}},
        {"the first built: the third offered asks for a video", {0}, {1, 2}, {3}},
        {"the third built: index 3 is the third of the walk", {2}, {0, 1}, {3}},
        {"three built", {0, 1, 2}, {3, 4}, {5}},
        {"two left: both coin markers", {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9}, {}},
        {"one left", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Builds stored for one row would otherwise still be there for the next and shift its
        // offers.
        PlayerPrefs::DeleteAll();
        for (const int index : row.built) StoreBuilt(1, index + 1);
        Visit(0);
        CampArea* area = Area("Area01");
        ASSERT_NE(area, nullptr);
        ASSERT_EQ(area->Structures.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const CampStructure& structure = *area->Structures[static_cast<size_t>(i)];
            // All ten are checked, so a marker on a structure that should have none fails as well
            // as a missing one.
            EXPECT_EQ(structure.IsActive(), row.built.count(i) == 1);
            EXPECT_EQ(CoinShown(structure), row.coin.count(i) == 1);
            EXPECT_EQ(structure.IsAd(), row.video.count(i) == 1);
        }
        Leave();
    }
}

TEST_F(CampStructureTest, AVideoMarkerFillsWhileStoodOnAndEmptiesWhenLeft) {
    StoreBuilt(1, 1);
    Visit(0);
    CampStructure* video = Structure("Area01", 3);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsAd());
    game->RunFrames(1);
    EXPECT_TRUE(video->AdPut(false));
    const float fill = video->StickAd()->Fill();
    EXPECT_GT(fill, 0.0f);
    // The marker's displayed value has to follow the fill, not just the internal count.
    EXPECT_FLOAT_EQ(video->StickAd()->value, fill);
    EXPECT_TRUE(video->AdReset());
    EXPECT_FLOAT_EQ(video->StickAd()->Fill(), 0.0f);
    // Leaving turns the marker back to coins only where part of the cost has been paid; this one
    // has nothing stored.
    Exit(*video);
    EXPECT_TRUE(video->IsAd()) << "nothing paid: it stays a video marker";
    EXPECT_FALSE(Structure("Area01", 5)->AdPut(false)) << "no video marker";
}

// OnReward is called directly in place of a watched video. Index 2 has a coin marker in a fresh
// area, so the reward builds the structure whatever marker it carries.
TEST_F(CampStructureTest, AVideoBuildStoresOneAsPaidAndStaysBuilt) {
    Visit(0);
    CampStructure* structure = Structure("Area01", 2);
    ASSERT_NE(structure, nullptr);
    structure->OnReward({});
    EXPECT_TRUE(structure->IsActive());
    EXPECT_EQ(structure->GetSaveGold(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(structure->ID() + ".collected"), 1);
    EXPECT_TRUE(Visible(*structure));
    // A repeated report must find the structure built and stop; otherwise it would add a second
    // bounce component.
    structure->OnReward({});
    EXPECT_EQ(structure->GetComponents<objChubby>().size(), 1u) << "a second report builds nothing more";
    Leave();
    Visit(0);
    structure = Structure("Area01", 2);
    EXPECT_TRUE(structure->IsActive());
    EXPECT_TRUE(Visible(*structure));
    EXPECT_FALSE(structure->AdReset()) << "built";
}

TEST_F(CampStructureTest, UnderCampCoinsTheStepsPayCampCoinsWithTheWoodIcon) {
    // Set before the visit, so that the markers are made with the camp coin price and icon.
    ABTest::MetaCoin = true;
    MetaCoin::In(3);
    Finance::In(500);
    Visit(0);
    CampStructure* structure = Structure("Area01", 0);
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->Cost(), 10);
    EXPECT_EQ(structure->Stick()->m_cost->text, "10");
    ASSERT_NE(structure->Stick()->m_icon.Get(), nullptr);
    ASSERT_NE(structure->Stick()->m_icon->sprite.Get(), nullptr);
    EXPECT_EQ(structure->Stick()->m_icon->sprite->GetName(), "Wood");
    // The cost is 100 / 10 = 10, and 10 / 50 rounds down to 0, so each step pays the minimum of 1.
    // Three coins cover three steps and the fourth is refused, with 500 gold on hand to show that
    // gold does not fill in.
    Step(*structure);
    EXPECT_FLOAT_EQ(CampPlayerController::Get()->structure_buy_delay, CampPlayerController::fMetaStepDelay);
    Step(*structure);
    Step(*structure);
    Step(*structure);
    EXPECT_EQ(structure->GetSaveGold(), 3) << "one coin a step, until the coins run out";
    EXPECT_EQ(MetaCoin::Get(), 0);
    EXPECT_EQ(Finance::Get(), 500) << "gold is not touched";
    ABTest::MetaCoin = false;
}

}  // namespace

namespace {

// Runs on the in-level fixture and leaves the wallet as it is, so the test compares gold with the
// amount held at the start.
class CampStructureVideoTest : public CampVisitOn<InLevelTest> {};

TEST_F(CampStructureVideoTest, StandingOnAVideoMarkerFillsItAndTheVideoBuildsTheStructure) {
    // With the first structure built, the third offer falls on index 3 and is a video marker.
    PlayerPrefs::SetInt("Camp.Put.Area01.01.collected", 1);
    Visit(0);
    CampStructure* video = Structure("Area01", 3);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->IsAd());
    ASSERT_TRUE(TessellonEventListener::Allow());
    const int gold = Finance::Get();
    // The character stands on the marker; the physics world reports the stay.
    CampPlayerController::Get()->gameObject().transform().SetPosition(video->gameObject().transform().position());
    // At half a fill a second, 0.5 s gives about 0.25, in the middle of the accepted range of 0.1
    // to 0.4.
    game->RunSeconds(0.5f);
    // Each pay step (every other physics step) adds the step's 0.02 s: half a fill a second.
    EXPECT_GT(video->StickAd()->Fill(), 0.1f) << "it fills while stood on";
    EXPECT_LT(video->StickAd()->Fill(), 0.4f);
    EXPECT_FALSE(video->IsActive());
    ASSERT_TRUE(game->RunUntil([&] { return video->IsActive(); }, 600)) << "the video asked for at a full marker builds it";
    EXPECT_EQ(video->GetSaveGold(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(video->ID() + ".collected"), 1);
    EXPECT_EQ(Finance::Get(), gold) << "built for free";
}

}  // namespace
