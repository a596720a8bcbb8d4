/*
 * Runs the weapon catalogue inside a test engine and checks what it reads, looks up, stores and
 * logs. The fixture decides which content the engine serves, and a test then adds a CAssets
 * component to a new object. The component reads its XML by itself on the first frame, so lookups
 * before that frame see an empty catalogue; some tests skip the frame and hand text to XmlLoad.
 * The chosen rifle and scope and the fill progress go through PlayerPrefs, so answers are compared
 * with the stored keys, also across a restart.
 */
#include "framework/data/CAssets.h"

#include "framework/app/GameBehaviour.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Reduces a list to its ids in list order, so that one comparison covers both membership and
// order. Entries are dereferenced without a check, so the list must hold no null pointer.
std::vector<std::string> Ids(const AssetList& list) {
    std::vector<std::string> ids;
    for (const auto& asset : list) ids.push_back(asset->id);
    return ids;
}

// Collects the position each entry reports for itself. The tests expect it to start again from 0
// in each type list, not to run through the whole catalogue.
std::vector<int> Indices(const AssetList& list) {
    std::vector<int> indices;
    for (const auto& asset : list) indices.push_back(asset->Index());
    return indices;
}

// Only attaches the component; the lists stay empty until a frame runs or XmlLoad is called. The
// game object owns the component, so the reference ends with that object.
CAssets& MakeCatalogue() { return GameObject::Create("Assets").AddComponent<CAssets>(); }

// Serves a small catalogue that yields A, S, B and X in this order, plus an entry named Broken
// whose number does not parse.
class CatalogueTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("catalogue/good"); }
};

// Keeps the base fixture's content, where no Assets.xml is found, so a test can feed its own text
// to XmlLoad without a file filling the lists as well.
class NoCatalogueTest : public EngineTest {};

class MalformedCatalogueTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("catalogue/malformed"); }
};

// Serves the game's own content, so these tests can fail from an edit of the data alone.
class ShippedCatalogueTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

TEST_F(CatalogueTest, ReadsOnTheFirstFrameInFileOrderLeavingOutBadNumbers) {
    CAssets& catalogue = MakeCatalogue();
    EXPECT_EQ(catalogue.Count(), 0);
    // With nothing read yet the getter must answer null and leave the key alone. Storing a
    // fallback now would overwrite the player's choice before the catalogue could contain it.
    EXPECT_EQ(catalogue.GetCurrentRifle(), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("rifle")) << "an empty catalogue stores nothing";

    game->RunFrames(1);
    // A and B are rifles, S is a scope and X a special. The entry with the bad number is dropped
    // whole and leaves no gap: B follows A with rifle index 1.
    EXPECT_EQ(Ids(catalogue.Assets), (std::vector<std::string>{"A", "S", "B", "X"}));
    EXPECT_EQ(Ids(catalogue.GetRifles()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Indices(catalogue.Rifles), (std::vector<int>{0, 1})) << "the left-out entry takes no index";
    EXPECT_EQ(Ids(catalogue.GetScopes()), (std::vector<std::string>{"S"}));
    EXPECT_EQ(Indices(catalogue.Scopes), (std::vector<int>{0}));
    EXPECT_EQ(Ids(catalogue.GetSpecials()), (std::vector<std::string>{"X"}));
    EXPECT_EQ(Indices(catalogue.Specials), (std::vector<int>{0}));
    // One bad number gives two messages: the number reader's, ending in the text it refused, and
    // the catalogue's, naming the entry.
    EXPECT_TRUE(game->log.Contains("정수가 아닙니다. : ten"));
    EXPECT_EQ(game->log.Count("CAssets: [Broken] unlock or price is not an integer"), 1);

    const auto b = catalogue.Find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->unlock_level, 10);
    EXPECT_EQ(b->Price(), 2000);
    // Type and category are independent: B is listed among the rifles by type and counts as a
    // pistol by category.
    EXPECT_EQ(b->category, ASSET_CATEGORY::PISTOL);
    EXPECT_EQ(b->ToString(), "B (RIFLE)");
    // Ids match in exact case, unlike the type and category names in the XML.
    EXPECT_EQ(catalogue.Find("b"), nullptr);
    EXPECT_EQ(catalogue.Find(""), nullptr);

    game->RunFrames(3);
    EXPECT_EQ(catalogue.Count(), 4) << "read once";
}

TEST_F(CatalogueTest, LooksUpByTypeAndCategory) {
    CAssets& catalogue = MakeCatalogue();
    game->RunFrames(1);
    const auto a = catalogue.Find("A");
    const auto s = catalogue.Find("S");
    const auto b = catalogue.Find("B");
    const auto x = catalogue.Find("X");
    // Stop here if an entry is absent. Comparisons below such as Get(3) with x would also hold if
    // both sides were null.
    ASSERT_TRUE(a && s && b && x);

    EXPECT_EQ(catalogue.Count(ASSET_TYPE::RIFLE), 2);
    // END stands for all types here: 2 rifles, 1 scope and 1 special make 4.
    EXPECT_EQ(catalogue.Count(ASSET_TYPE::END), 4);
    // With a type given, the position counts within that type. B is third in the file but the
    // second rifle, so it is found at 1. Positions below 0 or past the end answer null.
    EXPECT_EQ(catalogue.Get(1, ASSET_TYPE::RIFLE), b);
    EXPECT_EQ(catalogue.Get(2, ASSET_TYPE::RIFLE), nullptr);
    EXPECT_EQ(catalogue.Get(-1), nullptr);
    EXPECT_EQ(catalogue.Get(3), x);

    EXPECT_EQ(catalogue.Count(ASSET_CATEGORY::SNIPER), 2);
    EXPECT_EQ(catalogue.Count(ASSET_CATEGORY::SHOTGUN), 0);
    // Count and Get treat NOTHING differently, so this count cannot serve as the bound of a loop
    // over Get: it is 4 while position 0 already finds no entry.
    EXPECT_EQ(catalogue.Count(ASSET_CATEGORY::NOTHING), 4) << "counts every entry";
    EXPECT_EQ(catalogue.Get(0, ASSET_CATEGORY::NOTHING), nullptr) << "finds only entries without a category";
    EXPECT_EQ(catalogue.Get(1, ASSET_CATEGORY::SNIPER), s);
    EXPECT_EQ(catalogue.Get(2, ASSET_CATEGORY::SNIPER), nullptr);
    EXPECT_EQ(catalogue.Get(-1, ASSET_CATEGORY::SNIPER), nullptr);
    // The position counts within the entry's category: S is the second sniper after A, so 1, and B
    // is the first pistol, so 0, although it stands at 2 in the whole list. An unknown or null
    // entry also answers 0, so 0 does not prove that the entry was found.
    EXPECT_EQ(catalogue.GetIndex(s), 1);
    EXPECT_EQ(catalogue.GetIndex(b), 0);
    EXPECT_EQ(catalogue.GetIndex(std::make_shared<tagAsset>(*s)), 0) << "a copy is not in the catalogue";
    EXPECT_EQ(catalogue.GetIndex(nullptr), 0);

    EXPECT_EQ(CAssets::GetPath(a), "Weapons/Rifles/A");
    EXPECT_EQ(CAssets::GetPath(s), "Weapons/Scopes/S");
    EXPECT_EQ(CAssets::GetPath(x), "Weapons/Specials/X");
    // An entry without a type belongs to no folder, so the path is empty and not just the id.
    EXPECT_EQ(CAssets::GetPath(std::make_shared<tagAsset>(tagAsset{.id = "N"})), "");
    EXPECT_EQ(CAssets::GetPath(nullptr), "");

    CAssets::Purchase(b);
    // A null entry is accepted and must not disturb the purchase of B, which is stored as 1 under
    // a key built from its id.
    CAssets::Purchase(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Assets.Purchase.B"), 1);

    // The list holds shared pointers, so the copy has its own order but the same entries. Sorting
    // moves X from last to first while A, S and B keep their order.
    AssetList sorted = catalogue.Assets;
    CAssets::Sort(sorted);
    EXPECT_EQ(Ids(sorted), (std::vector<std::string>{"X", "A", "S", "B"}));
    EXPECT_EQ(Ids(catalogue.Assets), (std::vector<std::string>{"A", "S", "B", "X"})) << "sorting a copy";
}

TEST_F(NoCatalogueTest, TypeAndCategoryNamesInAnyCaseElseNothing) {
    CAssets& catalogue = MakeCatalogue();
    // No frame runs in this test, so the component's own read never happens and the lists hold
    // just what this text gives.
    catalogue.XmlLoad(R"(<Assets>
        <asset type="rifle"><id>r1</id><category>shotgun</category></asset>
        <asset type="Rifle"><id>r2</id><category>Character</category></asset>
        <asset type="sCoPe"><id>s1</id><category>SNIPER</category></asset>
        <asset type="END"><id>e1</id><category>END</category></asset>
        <asset><id>n1</id><category>tank</category></asset>
        <asset type="NOTHING"><category>NOTHING</category></asset>
        <other type="RIFLE"><id>ignored</id></other>
    </Assets>)");
    struct Row {
        const char* id;
        ASSET_TYPE type;
        ASSET_CATEGORY category;
    };
    // END is an enumerator of ASSET_TYPE but is not accepted as a name in the file, so e1 ends as
    // NOTHING, like an unknown name or an absent type. The element called other is skipped, which
    // leaves six entries from seven children.
    const Row rows[] = {{"r1", ASSET_TYPE::RIFLE, ASSET_CATEGORY::SHOTGUN},
                        {"r2", ASSET_TYPE::RIFLE, ASSET_CATEGORY::CHARACTER},
                        {"s1", ASSET_TYPE::SCOPE, ASSET_CATEGORY::SNIPER},
                        {"e1", ASSET_TYPE::NOTHING, ASSET_CATEGORY::NOTHING},
                        {"n1", ASSET_TYPE::NOTHING, ASSET_CATEGORY::NOTHING},
                        {"", ASSET_TYPE::NOTHING, ASSET_CATEGORY::NOTHING}};
    // The loop dereferences Get(i), so a shorter list must end the test here.
    ASSERT_EQ(catalogue.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].id);
        const auto asset = catalogue.Get(i);
        EXPECT_EQ(asset->id, rows[i].id);
        EXPECT_EQ(asset->type, rows[i].type);
        EXPECT_EQ(asset->category, rows[i].category);
    }
    EXPECT_EQ(Ids(catalogue.Rifles), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(catalogue.Count(ASSET_TYPE::SPECIAL), 0);
    // Without an id only the type name is given, with no brackets as in "B (RIFLE)".
    EXPECT_EQ(catalogue.Get(5)->ToString(), "NOTHING") << "an entry without id is still listed";
    // Position 2 among the entries without a category: e1 is 0, n1 is 1 and the entry without an
    // id is 2.
    EXPECT_EQ(catalogue.Get(2, ASSET_CATEGORY::NOTHING)->id, "") << "entries without a category";
}

TEST_F(NoCatalogueTest, MissingFileLeavesOneWarningAndAnEmptyCatalogue) {
    CAssets& catalogue = MakeCatalogue();
    // Three frames, so that a component trying to read again on each would leave three warnings
    // instead of one.
    game->RunFrames(3);
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_EQ(catalogue.GetCurrentRifle(), nullptr);
    EXPECT_EQ(catalogue.GetCurrentScope(), nullptr);
    EXPECT_EQ(game->log.Count("StreamingAssets/Assets.xml] could not be read (not found)"), 1);
}

TEST_F(MalformedCatalogueTest, MalformedFileLeavesOneWarningAndAnEmptyCatalogue) {
    CAssets& catalogue = MakeCatalogue();
    game->RunFrames(1);
    EXPECT_EQ(catalogue.Count(), 0) << "not even the entries before the fault";
    EXPECT_EQ(game->log.Count("CAssets: the catalogue [StreamingAssets/Assets.xml] is not well-formed XML"), 1);
}

// A catalogue that reads but leaves the player without a rifle or the shop without a
// scope says so; one with both says nothing.
TEST_F(NoCatalogueTest, ACatalogueWithoutARifleOrAScopeSaysSo) {
    // Both numbers are valid integers, so no number warning can add to the counts checked below.
    const std::string rifle = R"(<asset type="RIFLE"><id>R</id><unlock>0</unlock><price>0</price></asset>)";
    const std::string scope = R"(<asset type="SCOPE"><id>S</id><unlock>0</unlock><price>0</price></asset>)";
    struct Row {
        std::string name;
        std::string text;
        std::vector<std::string> lines;
    };
    // Empty text gives its own single line and not the two about rifles and scopes; a root element
    // without entries gives those two.
    const Row rows[] = {
        {"Empty", "", {"[StreamingAssets/Assets.xml] is empty; the shop has no weapons"}},
        {"NoAssets", "<Assets/>", {"lists no rifle", "lists no scope"}},
        {"ScopeOnly", "<Assets>" + scope + "</Assets>", {"lists no rifle"}},
        {"RifleOnly", "<Assets>" + rifle + "</Assets>", {"lists no scope"}},
        {"Both", "<Assets>" + rifle + scope + "</Assets>", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counts below are per row, so lines from the row before must go first.
        game->log.Clear();
        GameObject& holder = GameObject::Create("Assets");
        holder.SetActive(false);   // read by hand, not by its first frame
        holder.AddComponent<CAssets>().XmlLoad(row.text);
        for (const std::string& line : row.lines) EXPECT_EQ(game->log.Count(line), 1) << line;
        // Checking the total catches warnings the row does not list. For Both the loop above has
        // nothing to check, and this line alone requires silence.
        EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), static_cast<int>(row.lines.size()));
        // Destroyed at once and not at the end of a frame, because no frame runs between rows.
        Object::DestroyImmediate(&holder);
    }
}

TEST_F(CatalogueTest, CurrentRifleScopeAndProgressSurviveARestart) {
    {
        // The first run has a scope of its own so that its catalogue reference cannot be used
        // after the restart.
        CAssets& catalogue = MakeCatalogue();
        game->RunFrames(1);
        // The getter also writes: with no choice stored it takes the first rifle and saves its id,
        // as the next line checks.
        EXPECT_EQ(catalogue.GetCurrentRifle(), catalogue.Find("A")) << "a fresh install takes the first rifle";
        EXPECT_EQ(PlayerPrefs::GetString("rifle"), "A");
        EXPECT_EQ(catalogue.GetCurrentScope(), catalogue.Find("S"));
        EXPECT_EQ(PlayerPrefs::GetString("scope"), "S");
        catalogue.SetRifle(catalogue.Find("B"));
        // Setting null is ignored and leaves B as the choice.
        catalogue.SetRifle(nullptr);
        EXPECT_EQ(catalogue.GetCurrentRifle(), catalogue.Find("B"));
        for (int i = 0; i < 3; ++i) catalogue.Find("A")->FillYield(0.2f);
        // Three fills of 0.2 add up to 0.6. The key is read before another frame runs, so
        // FillYield itself must have stored the value.
        EXPECT_NEAR(PlayerPrefs::GetFloat("Assets.A.Yield"), 0.6f, 1e-5f);
        game->RunFrames(1);
    }
    // The restart ends the running game but keeps the preferences, so the answers below can come
    // only from stored values.
    game->Restart();
    CAssets& catalogue = MakeCatalogue();
    game->RunFrames(1);
    EXPECT_EQ(catalogue.GetCurrentRifle(), catalogue.Find("B"));
    EXPECT_EQ(catalogue.GetCurrentScope(), catalogue.Find("S"));
    EXPECT_NEAR(catalogue.Find("A")->yield, 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(catalogue.Find("B")->yield, 0.0f);
}

TEST_F(CatalogueTest, StoredIdsNotInTheCatalogueFallBackToTheFirstOfTheType) {
    for (const char* stored : {"Gone", "Default", ""}) {
        SCOPED_TRACE(stored);
        // Set again on each pass, because the pass before left A and S in these keys. An unknown
        // id and an empty one are handled alike, and the getters replace them with the fallback's
        // id.
        PlayerPrefs::SetString("rifle", stored);
        PlayerPrefs::SetString("scope", stored);
        CAssets& catalogue = MakeCatalogue();
        game->RunFrames(1);
        EXPECT_EQ(catalogue.GetCurrentRifle(), catalogue.Find("A"));
        EXPECT_EQ(PlayerPrefs::GetString("rifle"), "A");
        EXPECT_EQ(catalogue.GetCurrentScope(), catalogue.Find("S"));
        EXPECT_EQ(PlayerPrefs::GetString("scope"), "S");
    }
}

TEST_F(NoCatalogueTest, FillProgressAndLocks) {
    struct Row {
        const char* name;
        int levelNumber;
        std::vector<float> fills;
        bool lock;
        bool lock2;
    };
    // The weapon unlocks at level 10. IsLock opens on reaching 10, IsLock2 only beyond it, at 11.
    // A full yield, 0.5 + 0.5 = 1, opens both below the level, while four fills of 0.2 make 0.8
    // and open neither.
    const Row rows[] = {
        {"BelowTheLevel", 9, {0.5f}, true, true},
        {"AtTheLevel", 10, {0.5f}, false, true},
        {"PastTheLevel", 11, {0.5f}, false, false},
        {"BelowTheLevelFilled", 9, {0.5f, 0.5f}, false, false},
        {"BelowTheLevelAlmostFilled", 9, {0.2f, 0.2f, 0.2f, 0.2f}, true, true},
    };
    // The stage index is static and shared with other tests, so it is kept here and put back after
    // the loop.
    const int keptStage = GameBehaviour::stageIndex;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Progress is stored under the id. An id per row keeps the fills of one row out of the key
        // of the next.
        const std::string id = std::string("W_") + row.name;
        const auto weapon = std::make_shared<tagAsset>(tagAsset{.id = id, .type = ASSET_TYPE::RIFLE, .unlock_level = 10});
        for (const float fill : row.fills) weapon->FillYield(fill);
        // The stage index counts from 0 and the level number from 1, so level 10 is stage 9. The
        // assert confirms this before the locks are judged by it.
        GameBehaviour::stageIndex = row.levelNumber - 1;
        ASSERT_EQ(GameBehaviour::GetCombineLevelNumber(false), row.levelNumber);
        EXPECT_EQ(weapon->IsLock(), row.lock);
        EXPECT_EQ(weapon->IsLock2(), row.lock2);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Assets." + id + ".Yield"), weapon->yield);
    }
    GameBehaviour::stageIndex = keptStage;
}

TEST_F(ShippedCatalogueTest, ShippedCatalogueReadsCleanlyWithEveryCategory) {
    CAssets& catalogue = MakeCatalogue();
    game->RunFrames(1);
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
    for (const ASSET_CATEGORY category :
         {ASSET_CATEGORY::SNIPER, ASSET_CATEGORY::PISTOL, ASSET_CATEGORY::SHOTGUN, ASSET_CATEGORY::RIFLE})
        EXPECT_GT(catalogue.Count(category), 0) << static_cast<int>(category);
    EXPECT_GT(catalogue.Count(ASSET_TYPE::RIFLE), 0);
    EXPECT_GT(catalogue.Count(ASSET_TYPE::SPECIAL), 0);
    EXPECT_GT(catalogue.Count(ASSET_TYPE::SCOPE), 0);

    std::set<std::string> ids;
    for (const auto& asset : catalogue.Assets) {
        SCOPED_TRACE(asset->ToString());
        EXPECT_FALSE(asset->id.empty());
        // Find, purchases and yields all go by id, so two entries with one id would share their
        // progress. insert answers false for an id seen before.
        EXPECT_TRUE(ids.insert(asset->id).second) << "ids are unique";
        EXPECT_NE(asset->type, ASSET_TYPE::NOTHING);
        EXPECT_NE(asset->category, ASSET_CATEGORY::NOTHING);
        // Comparing the two tests fails in both directions: a free weapon with an unlock level,
        // and a priced one available from the start.
        EXPECT_EQ(asset->price == 0, asset->unlock_level == 0) << "only the starting weapons are free";
    }
    // With no choice stored the getter falls back to the first rifle in the file, so this rule
    // binds the order of the data.
    EXPECT_EQ(catalogue.GetCurrentRifle()->unlock_level, 0) << "the first rifle is available from the start";
    EXPECT_EQ(catalogue.GetCurrentScope()->unlock_level, 0);
    // Found by its exact id, so renaming the entry in the data fails here.
    const auto weeklyReward = catalogue.Find("Sniper_Rifle_6");
    ASSERT_NE(weeklyReward, nullptr);
    EXPECT_EQ(weeklyReward->type, ASSET_TYPE::RIFLE);
}

}  // namespace
