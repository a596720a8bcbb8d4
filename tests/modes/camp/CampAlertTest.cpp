/*
 * Checks the camp badge and the cost table behind it. One test reads the table alone, another
 * matches it in both directions with the structures of a visited camp. The other two call Refresh,
 * which shows or hides the badge objects according to the camp switch, the gold held and what has
 * already been paid.
 */
#include "modes/camp/CampAlert.h"

#include "framework/services/ABTest.h"
#include "meta/economy/Finance.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampStructure.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include "tests/modes/camp/CampVisit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class CampAlertTest : public CampVisitTest {};

TEST_F(CampAlertTest, TheCostTableRunsByAreaAndEntry) {
    const auto table = CampAlert::CostTable();
    ASSERT_EQ(table.size(), 52u);
    EXPECT_EQ(table.front().first, "Area01.01");
    EXPECT_EQ(table.back().first, "Area06.05");
    const std::map<std::string, int> costs(table.begin(), table.end());
    ASSERT_EQ(costs.size(), table.size()) << "no key twice";
    // These rows follow area x 100 plus 30 for each entry after the first: Area03.10 is 300 + 9 x
    // 30 = 570. Area06.05 is the exception, at 1000 where the rule would give 720.
    const std::pair<const char*, int> rows[] = {
        {"Area01.01", 100}, {"Area01.02", 130}, {"Area01.10", 370}, {"Area02.01", 200}, {"Area03.10", 570},
        {"Area04.09", 640}, {"Area05.01", 500}, {"Area05.08", 710}, {"Area06.01", 600}, {"Area06.05", 1000},
    };
    for (const auto& [key, cost] : rows) {
        SCOPED_TRACE(key);
        ASSERT_EQ(costs.count(key), 1u);
        EXPECT_EQ(costs.at(key), cost);
    }
    EXPECT_EQ(costs.count("Area04.10"), 0u);
    EXPECT_EQ(costs.count("Area06.06"), 0u);
}

TEST_F(CampAlertTest, EveryCampStructureIsPricedAsTheTableSays) {
    Visit(30);
    const auto table = CampAlert::CostTable();
    size_t found = 0;
    for (const auto& [key, cost] : table) {
        SCOPED_TRACE(key);
        // A key is six characters of area, a dot, then the structure's name, so "Area01.02" splits
        // into "Area01" and "02".
        const std::string area = key.substr(0, 6);
        const std::string name = key.substr(7);
        CampArea* holder = Area(area.c_str());
        ASSERT_NE(holder, nullptr);
        for (const Ref<CampStructure>& structure : holder->Structures) {
            if (structure->gameObject().name != name) continue;
            ++found;
            EXPECT_EQ(structure->nCost, cost);
            EXPECT_EQ(structure->ID(), "Camp.Put." + key);
            EXPECT_NE(structure->m_sprite.Get(), nullptr) << "a picture for its markers";
        }
    }
    EXPECT_EQ(found, table.size()) << "one structure per entry";
    // The loop above cannot notice a structure that has no table entry, so the totals are compared
    // as well.
    size_t structures = 0;
    for (const char* area : {"Area01", "Area02", "Area03", "Area04", "Area05", "Area06"})
        structures += Area(area)->Structures.size();
    EXPECT_EQ(structures, table.size()) << "and no structure outside the table";
}

TEST_F(CampAlertTest, TheHudCampButtonCarriesTheBadgeHiddenWhileTheCampIsOn) {
    // Enough gold for Area01.01, so a hidden badge is due to the camp switch and not to a lack of
    // money.
    Finance::In(5000);
    CampAlert* alert = CampAlert::This.Get();
    ASSERT_NE(alert, nullptr) << "the HUD's badge controller";
    ASSERT_EQ(alert->Objects.size(), 1u);
    ASSERT_NE(alert->Objects.front().Get(), nullptr);
    alert->Refresh();
    EXPECT_FALSE(alert->Objects.front()->activeSelf());
    EXPECT_EQ(alert->Datas.size(), 52u);
}

TEST_F(CampAlertTest, TheBadgesShowAnAffordableStructureOnlyWithTheCampOff) {
    GameObject& holder = GameObject::Create("Alert");
    GameObject& badge = GameObject::Create("Badge");
    CampAlert& alert = holder.AddComponent<CampAlert>();
    alert.Objects = {&badge};
    ASSERT_EQ(CampAlert::This.Get(), &alert);
    struct Row {
        bool camp;
        int gold, paid;   // paid into Area01.01 (cost 100)
        bool shown;
    };
    // Gold must exceed what is left to pay: with 50 of 100 paid, 50 gold is not enough and 51 is.
    // Area01.01 decides here, as the next entry costs 130 and the rows with the camp off hold 101
    // at most.
    const Row rows[] = {
        {true, 5000, 0, false},                                       // the camp's own switch hides them
        {false, 100, 0, false}, {false, 101, 0, true},                // the cost must be below
        {false, 50, 50, false}, {false, 51, 50, true},                // a payment made counts
        {false, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.gold << " gold, " << row.paid << " paid, camp " << row.camp);
        ABTest::Camp = row.camp;
        // In adds to the balance, so it is emptied first to make it exactly row.gold.
        Finance::Out(Finance::Get());
        Finance::In(row.gold);
        PlayerPrefs::SetInt("Camp.Put.Area01.01", row.paid);
        // Starts from the opposite of the expected state, so a Refresh that does nothing fails in
        // every row.
        badge.SetActive(!row.shown);
        alert.Refresh();
        EXPECT_EQ(badge.activeSelf(), row.shown);
    }
    ABTest::Camp = true;
}

}  // namespace
