/*
 * Checks how IoGameManager reads its name and country lists, draws random player names and
 * countries from them, and finds flag sprites. The service fills static lists when it wakes, and
 * the static draws work on those lists, so they also have to cope when no service ever ran. Names
 * are handed out by index: a stored record keeps the used ones and a cached list the unused ones,
 * so that no name repeats within a cycle. Fixed random seeds make the statistical checks
 * repeatable. The last test runs the same service on the content the game ships.
 */
#include "studio/services/IoGameManager.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"
#include "studio/services/DeviceManager.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>

namespace {

class IoGameManagerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("identities"); }
    // A service over the fixture's lists: countries France, Italy, Réunion (France
    // frequent); hand-made names Christopher and Anna; generated Ben.
    IoGameManager& Start() {
        GameObject& object = GameObject::Create("Identities");
        // The object is inactive while the fields are filled, because the service reads its files
        // as soon as it wakes. Added to an active object, it would wake with none of them set.
        object.SetActive(false);
        auto& service = object.AddComponent<IoGameManager>();
        service.flagAtlas = Ref<SpriteAtlas>(Resources::Load<SpriteAtlas>("Data/Flags"));
        service.CountryNamesFile = Ref<TextAsset>(Resources::Load<TextAsset>("Data/country_names"));
        service.CountryNamesHighFile = Ref<TextAsset>(Resources::Load<TextAsset>("Data/country_names_high"));
        service.EnglishNamesMakeFile = Ref<TextAsset>(Resources::Load<TextAsset>("Data/english_names_make"));
        service.EnglishNamesGeneratedFile = Ref<TextAsset>(Resources::Load<TextAsset>("Data/english_names_generated"));
        object.SetActive(true);
        return service;
    }
};

TEST_F(IoGameManagerTest, ListsAreReadByTheirFormats) {
    IoGameManager& service = Start();
    // A name ends at the first TAB and the list ends at the first empty line, so "x" and "Carl"
    // are both left out.
    EXPECT_EQ(service.LoadEnglishNamesInRow("Anna\tx\nBen\n\nCarl"), (std::vector<std::string>{"Anna", "Ben"}));
    // Country lists are split at every line break and keep empty lines, so a break at the end of
    // the text gives an empty last entry.
    EXPECT_EQ(service.LoadCountryNames("France\r\nItaly\r\n"), (std::vector<std::string>{"France", "Italy", ""}));
    EXPECT_EQ(IoGameManager::CountryNames, (std::vector<std::string>{"France", "Italy", "Réunion"}));
    EXPECT_EQ(IoGameManager::CountryNamesHigh, std::vector<std::string>{"France"});
    EXPECT_EQ(IoGameManager::EnglishNamesMake, (std::vector<std::string>{"Christopher", "Anna"}));
    EXPECT_EQ(IoGameManager::EnglishNamesGenerated, std::vector<std::string>{"Ben"});
}

TEST_F(IoGameManagerTest, EachNameComesOncePerCycleAndTheCycleSurvivesARestart) {
    IoGameManager::EnglishNamesMake = {"A", "B", "C"};
    struct Row {
        std::string record;
        std::vector<int> unused;
        std::string recordAfter;
    };
    const Row rows[] = {
        {"0,2", {1}, "0,2"},
        {"1,1", {0, 2}, "1,1"},          // one occurrence per index is used up
        {"0,1,2", {0, 1, 2}, ""},        // closed right after a cycle's last name
        {"7,0", {1, 2}, "7,0"},          // an index beyond the list is ignored
        {"", {0, 1, 2}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        // Dropping the cached list forces the next call to work it out from the record. Otherwise
        // the result of the previous row would be returned.
        IoGameManager::unusedNameMake.reset();
        IoGameManager::UsedNameMake(row.record);
        EXPECT_EQ(IoGameManager::UnusedNameMake(), row.unused);
        EXPECT_EQ(IoGameManager::UsedNameMake(), row.recordAfter);
    }

    IoGameManager::unusedNameMake.reset();
    // Of three names 0 and 2 are used, so adding 1 completes the cycle.
    IoGameManager::UsedNameMake("0,2");
    IoGameManager::AddUsedNameMake(1);
    EXPECT_EQ(IoGameManager::UsedNameMake(), "0,2,1");
    // An empty list means that the cycle is used up, while a reset one means not yet worked out.
    // The record keeps all three indexes until the next request for unused names clears it.
    EXPECT_EQ(IoGameManager::unusedNameMake, std::vector<int>{});
    EXPECT_EQ(IoGameManager::UnusedNameMake(), (std::vector<int>{0, 1, 2})) << "the next use starts a new cycle";
    EXPECT_EQ(IoGameManager::UsedNameMake(), "");

    // Hand out two generated names, restart, and the third is the only one left.
    IoGameManager::EnglishNamesGenerated = {"X", "Y", "Z"};
    IoGameManager::AddUsedNameGenerated(2);
    IoGameManager::AddUsedNameGenerated(0);
    game->RunFrames(1);
    game->Restart();
    // The record survives the restart in storage, but the names have to be filled in again because
    // no service loads them here. Of the indexes 0 to 2, the record "2,0" leaves 1.
    IoGameManager::EnglishNamesGenerated = {"X", "Y", "Z"};
    EXPECT_EQ(IoGameManager::UsedNameGenerated(), "2,0");
    EXPECT_EQ(IoGameManager::UnusedNameGenerated(), std::vector<int>{1});
}

TEST_F(IoGameManagerTest, NamesAreMadeUpOrListedWithSuffixesAndCut) {
    Start();
    Random::InitState(7);
    std::set<std::string> kinds;
    // Enough draws for every kind of name to turn up, which the comparison of the whole set at the
    // end depends on.
    for (int i = 0; i < 3000; ++i) {
        const std::string name = IoGameManager::GetRandomName();
        ASSERT_LE(name.size(), 11u) << name;
        if (name.starts_with("Player")) {
            kinds.insert("made up");
            // "Player" has 6 characters and is followed by 5 more, which makes exactly the limit
            // of 11. None of the five is a 9 or a capital letter.
            EXPECT_EQ(name.size(), 11u) << name;
            EXPECT_TRUE(std::none_of(name.begin() + 6, name.end(), [](char c) { return c == '9' || std::isupper(c); }))
                << name;
        } else if (name.starts_with("Christopher")) {
            // The name alone already has 11 characters, so the forms with and without a suffix
            // can't be told apart here and share one kind.
            kinds.insert("cut");
            EXPECT_EQ(name, "Christopher") << "every suffix is cut off at 11 characters";
        } else {
            // The longest result is "Anna" with four digits, 8 characters, so these names are
            // never cut and their suffix can be checked whole.
            const std::string base = name.starts_with("Anna") ? "Anna" : "Ben";
            ASSERT_TRUE(name.starts_with(base)) << name;
            const std::string suffix = name.substr(base.size());
            const bool digits = std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isdigit(c); });
            // Handled first because all_of is also true for an empty suffix.
            if (suffix.empty()) kinds.insert("plain");
            else if (suffix.size() == 3 && suffix[0] == '_' && std::isdigit(suffix[1]) && std::isdigit(suffix[2])) kinds.insert("_dd");
            else if (suffix.size() == 4 && digits) kinds.insert("dddd");
            else ADD_FAILURE() << name;
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"made up", "cut", "plain", "_dd", "dddd"}));
}

TEST_F(IoGameManagerTest, EmptyListsGiveMadeUpNamesAndNoCountryWithoutHanging) {
    // No service: every list is empty.
    Random::InitState(3);
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(IoGameManager::GetRandomName().starts_with("Player"));
        // No own country is stored either, so the draw has nothing to offer and must return an
        // empty text instead of searching on.
        EXPECT_EQ(IoGameManager::GetRandomCountryName(), DeviceManager::CountryName().empty() ? "" : DeviceManager::CountryName());
    }
    // Every country frequent: the full-list draw gives up with a line.
    IoGameManager::CountryNames = {"France"};
    IoGameManager::CountryNamesHigh = {"France"};
    // The capture has to exist before the draws, or their log line would be missed.
    LogCapture log;
    // Only some draws go to the full list, hence the repeats. There the single country is always
    // rejected as a frequent one, so the search needs a limit to end at all.
    for (int i = 0; i < 100; ++i) (void)IoGameManager::GetRandomCountryName();
    EXPECT_TRUE(log.Contains("every country of the full list is also a frequent one"));
}

TEST_F(IoGameManagerTest, CountriesAreTheOwnAFrequentOrAnother) {
    Start();
    // Chile is in neither list, so each time it is drawn it was drawn as the player's own country.
    DeviceManager::CountryName("Chile");
    Random::InitState(11);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) ++seen[IoGameManager::GetRandomCountryName()];
    // Has to come before the lookups by key below, because operator[] on the map would insert a
    // country that was never drawn.
    EXPECT_EQ(seen.size(), 4u);
    for (const auto& [country, count] : seen) {
        SCOPED_TRACE(country);
        EXPECT_TRUE(country == "Chile" || country == "France" || country == "Italy" || country == "Réunion");
    }
    // About 30 %, 60 % and 10 % (5 % each for the two others).
    EXPECT_NEAR(seen["Chile"] / 2000.0, 0.30, 0.04);
    // The tolerance allows 1120 to 1280 hits in 2000 draws. The standard deviation is about 22
    // draws, so the margin of 80 is wide but still tells the three shares apart.
    EXPECT_NEAR(seen["France"] / 2000.0, 0.60, 0.04);
    EXPECT_NEAR((seen["Italy"] + seen["Réunion"]) / 2000.0, 0.10, 0.03);
}

TEST_F(IoGameManagerTest, FlagsAreFoundByCountryWithAccentsButNotCase) {
    EXPECT_EQ(IoGameManager::GetCountryFlag("France"), nullptr) << "no service, no flag";
    Start();
    struct Row {
        std::string country;
        std::string flag;   // "" for none
    };
    // Accents are stripped from the country before the comparison, so "Réunion" finds "Reunion",
    // while the curly apostrophe is kept. "reunion" finds nothing because case counts.
    const Row rows[] = {
        {"France", "France(Clone)"},   // found without its "(Clone)"
        {"Réunion", "Reunion"},
        {"Reunion", "Reunion"},
        {"Côte d\u2019Ivoire", "Cote d\u2019Ivoire"},
        {"reunion", ""},
        {"Germany", ""},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.country);
        Sprite* flag = IoGameManager::GetCountryFlag(row.country);
        if (row.flag.empty()) {
            EXPECT_EQ(flag, nullptr);
            continue;
        }
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->name, row.flag);
    }
    EXPECT_EQ(IoGameManager::Instance->flags.size(), 4u);
}

TEST_F(IoGameManagerTest, ASecondServiceStandsDownAndKeepsTheLists) {
    IoGameManager& first = Start();
    GameObject& other = GameObject::Create("Other");
    // This service has no files assigned. Had it loaded its lists before standing down, the three
    // countries of the first would be gone.
    other.AddComponent<IoGameManager>();
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(IoGameManager::Instance.Get(), &first);
    EXPECT_EQ(IoGameManager::CountryNames.size(), 3u);
}

class ShippedIdentitiesTest : public EngineTest {
protected:
    // Uses the game's own content in place of the small fixture, so the test fails when shipped
    // lists and flags no longer match.
    std::string Content() override { return GameContent(); }
};

TEST_F(ShippedIdentitiesTest, EveryShippedCountryHasAFlagAndEveryListReads) {
    // The service as the application's template carries it.
    const GameObject* application = Resources::Load<GameObject>("Application");
    ASSERT_NE(application, nullptr);
    Transform* service = application->transform().Find("IoGameManager");
    ASSERT_NE(service, nullptr);
    // The loaded object is only a template. Instantiating just this child wakes the service
    // without starting the rest of the application.
    GameObject::Instantiate(service->gameObject());
    ASSERT_NE(IoGameManager::Instance.Get(), nullptr);
    // Lower bounds catch a list that was not read or was cut short, yet let the content grow.
    EXPECT_GE(IoGameManager::CountryNames.size(), 40u);
    EXPECT_GE(IoGameManager::EnglishNamesMake.size(), 20u);
    EXPECT_GE(IoGameManager::EnglishNamesGenerated.size(), 20u);
    for (const std::string& country : IoGameManager::CountryNames) {
        SCOPED_TRACE(country);
        EXPECT_NE(IoGameManager::GetCountryFlag(country), nullptr);
    }
    // The draw from the full list leaves out the frequent countries, so the two lists have to
    // agree in spelling. Membership also means that the flag check above covers the frequent ones.
    for (const std::string& country : IoGameManager::CountryNamesHigh)
        EXPECT_NE(std::find(IoGameManager::CountryNames.begin(), IoGameManager::CountryNames.end(), country),
                  IoGameManager::CountryNames.end())
            << country << " is frequent but not in the full list";
}

}  // namespace
