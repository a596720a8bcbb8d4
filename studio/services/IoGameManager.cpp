/*
 * Draws names, countries and flag sprites for computer opponents at random from text lists loaded
 * when the first component is created. Drawing a listed name takes its index out of an unused set
 * and appends it to a stored record, so the two must change together. The set is built from that
 * record at first use, which means the name lists have to be loaded before the first draw. Lists
 * and sets are static, while the flag map belongs to the live instance.
 */
#include "studio/services/IoGameManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/TextAsset.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Culture.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Sprite.h"
#include "studio/services/DataManager.h"
#include "studio/services/DeviceManager.h"

#include <algorithm>

namespace {
// The unused sets hold indices into the name lists, so they are dropped along with them. The
// stored records stay, and the next use rebuilds the sets from those.
const bool reset = RunReset::Register([] {
    IoGameManager::Instance.Reset();
    IoGameManager::CountryNames.clear();
    IoGameManager::CountryNamesHigh.clear();
    IoGameManager::EnglishNamesMake.clear();
    IoGameManager::EnglishNamesGenerated.clear();
    IoGameManager::unusedNameMake.reset();
    IoGameManager::unusedNameGenerated.reset();
});

constexpr const char* usedMakeKey = "UsedNameMake";
constexpr const char* usedGeneratedKey = "UsedNameGenerated";
// A full-list country draw gives up after this many draws that all hit frequent
// countries (a list of nothing but frequent countries would never end).
constexpr int countryDrawLimit = 10000;

// Text after the last line break counts as a line too: two names that each end in a break give
// three lines, the last one empty.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The unused indices of a name list of `count` entries, built from its stored record
// at first use and refilled (the record cleared) whenever found empty.
std::vector<int>& Unused(std::optional<std::vector<int>>& unused, size_t count, const char* key) {
    // With 4 names and a record of "0,2" the set becomes 1 and 3. Recorded indices past the end of
    // the list match nothing and are ignored.
    if (!unused) {
        unused.emplace();
        std::vector<int> record = DataManager::StringToIntList(PlayerPrefs::GetString(key, ""));
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const auto used = std::find(record.begin(), record.end(), i);
            if (used != record.end()) record.erase(used);
            else unused->push_back(i);
        }
    }
    // Drawing the last index leaves the set empty beside a full record; the next call lands here
    // and starts over.
    if (unused->empty()) {
        PlayerPrefs::SetString(key, "");
        for (int i = 0; i < static_cast<int>(count); ++i) unused->push_back(i);
    }
    return *unused;
}

// The set serves this run and the record rebuilds it in the next one. An empty record takes the
// number alone, which avoids a leading comma; "12,3" and 40 become "12,3,40".
void AddUsed(std::vector<int>& unused, int num, const char* key) {
    if (const auto it = std::find(unused.begin(), unused.end(), num); it != unused.end()) unused.erase(it);
    const std::string record = PlayerPrefs::GetString(key, "");
    PlayerPrefs::SetString(key, record.empty() ? std::to_string(num) : record + "," + std::to_string(num));
}

// A listed name not handed out in this cycle (none from an empty list).
std::optional<std::string> DrawListed(const std::vector<std::string>& names, std::vector<int>& unused, void (*addUsed)(int)) {
    if (names.empty() || unused.empty()) return std::nullopt;
    // The index is copied out first, because addUsed erases it from the very vector that `unused`
    // refers to.
    const int num = unused[static_cast<size_t>(Random::Range(0, static_cast<int>(unused.size())))];
    addUsed(num);
    return names[static_cast<size_t>(num)];
}

char Digit() { return static_cast<char>('0' + Random::Range(0, 10)); }
}  // namespace

std::string IoGameManager::UsedNameMake() { return PlayerPrefs::GetString(usedMakeKey, ""); }
void IoGameManager::UsedNameMake(const std::string& value) { PlayerPrefs::SetString(usedMakeKey, value); }
std::string IoGameManager::UsedNameGenerated() { return PlayerPrefs::GetString(usedGeneratedKey, ""); }
void IoGameManager::UsedNameGenerated(const std::string& value) { PlayerPrefs::SetString(usedGeneratedKey, value); }

std::vector<int>& IoGameManager::UnusedNameMake() { return Unused(unusedNameMake, EnglishNamesMake.size(), usedMakeKey); }
std::vector<int>& IoGameManager::UnusedNameGenerated() {
    return Unused(unusedNameGenerated, EnglishNamesGenerated.size(), usedGeneratedKey);
}
// Fetching the set comes first, so a due refill clears the record before the number is appended to
// it.
void IoGameManager::AddUsedNameMake(int num) { AddUsed(UnusedNameMake(), num, usedMakeKey); }
void IoGameManager::AddUsedNameGenerated(int num) { AddUsed(UnusedNameGenerated(), num, usedGeneratedKey); }

std::string IoGameManager::GetRandomName() {
    // Rolls 0 to 49 make up a name, 50 to 59 draw from EnglishNamesMake and 60 to 99 from
    // EnglishNamesGenerated.
    const int r = Random::Range(0, 100);
    if (r < 50) return GenerateRandomName();
    // An empty list has no name to give: a made-up one stands in.
    const std::optional<std::string> listed = r < 60 ? DrawListed(EnglishNamesMake, UnusedNameMake(), AddUsedNameMake)
                                                     : DrawListed(EnglishNamesGenerated, UnusedNameGenerated(), AddUsedNameGenerated);
    if (!listed) return GenerateRandomName();
    std::string name = *listed;
    // Rolls 0 to 9 add an underscore and two digits, 10 to 39 add four digits, and the other 60 in
    // 100 leave the name bare.
    const int s = Random::Range(0, 100);
    if (s < 10) {
        name += "_";
        name += Digit();
        name += Digit();
    } else if (s < 40) {
        for (int i = 0; i < 4; ++i) name += Digit();
    }
    // Cutting after the suffix means a long name loses digits: nine letters with 1234 keep only
    // the 12.
    if (name.size() > 11) name.resize(11);
    return name;
}

// Nothing is recorded for these names, so they can repeat within a cycle.
std::string IoGameManager::GenerateRandomName() {
    std::string name = "Player";
    for (int i = 0; i < 5; ++i)
        name += static_cast<char>(Random::Range(0, 2) == 1 ? Random::Range(97, 123) : Random::Range(48, 57));
    return name;
}

std::string IoGameManager::GetRandomCountryName() {
    // 30 in 100 give the device's country, 60 a frequent one and 10 one from the full list. An
    // empty list yields an empty string rather than falling back on another source.
    const int r = Random::Range(0, 100);
    if (r < 30) return DeviceManager::CountryName();
    if (r < 90) {
        if (CountryNamesHigh.empty()) return {};
        return CountryNamesHigh[static_cast<size_t>(Random::Range(0, static_cast<int>(CountryNamesHigh.size())))];
    }
    if (CountryNames.empty()) return {};
    // Redrawing on a frequent country lets the full list contain those too without raising their
    // share.
    for (int draw = 0; draw < countryDrawLimit; ++draw) {
        const std::string& country = CountryNames[static_cast<size_t>(Random::Range(0, static_cast<int>(CountryNames.size())))];
        if (std::find(CountryNamesHigh.begin(), CountryNamesHigh.end(), country) == CountryNamesHigh.end()) return country;
    }
    Log::Warning("IoGameManager: every country of the full list is also a frequent one; no country given");
    return {};
}

Sprite* IoGameManager::GetCountryFlag(const std::string& countryName) {
    if (!Instance) return nullptr;
    // The map lookup is exact, so these two names are first brought to the spelling used as key.
    // Other countries must be passed just as their sprite is named.
    std::string key = countryName;
    if (Culture::EqualsIgnoringMarks(key, "Reunion")) key = "Reunion";
    if (Culture::EqualsIgnoringMarks(key, "Cote d\u2019Ivoire")) key = "Cote d\u2019Ivoire";
    const auto it = Instance->flagList.find(key);
    return it == Instance->flagList.end() ? nullptr : it->second.Get();
}

std::vector<std::string> IoGameManager::LoadCountryNames(std::string text) const {
    return Lines(TextFiles::UnixLineEnds(text));
}

std::vector<std::string> IoGameManager::LoadEnglishNamesInRow(std::string text) const {
    std::vector<std::string> names;
    for (const std::string& line : Lines(TextFiles::UnixLineEnds(text))) {
        // Without a tab, find returns npos and the whole line is the name. The stop below also
        // drops the empty line that follows a final line break.
        std::string first = line.substr(0, line.find('\t'));
        if (first.empty()) break;
        names.push_back(std::move(first));
    }
    return names;
}

void IoGameManager::LoadDataFromLocal() {
    // A missing file gives empty text and a warning, so the remaining lists still load.
    const auto textOf = [this](const Ref<TextAsset>& file, const char* field) {
        if (file) return file->text;
        Log::Warning("IoGameManager: [%s] has no [%s]; the list is empty", gameObject().name.c_str(), field);
        return std::string();
    };
    CountryNames = LoadCountryNames(textOf(CountryNamesFile, "CountryNamesFile"));
    CountryNamesHigh = LoadCountryNames(textOf(CountryNamesHighFile, "CountryNamesHighFile"));
    EnglishNamesMake = LoadEnglishNamesInRow(textOf(EnglishNamesMakeFile, "EnglishNamesMakeFile"));
    EnglishNamesGenerated = LoadEnglishNamesInRow(textOf(EnglishNamesGeneratedFile, "EnglishNamesGeneratedFile"));
}

void IoGameManager::OnCreated() {
    // A second component is switched off before it loads anything, which leaves the live one's
    // lists and flags alone.
    if (Instance && Instance.Get() != this) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    // Loading precedes the atlas check, so names and countries work without an atlas.
    LoadDataFromLocal();
    flags.clear();
    flagList.clear();
    if (!flagAtlas) return;
    for (Sprite* sprite : flagAtlas->GetSprites()) {
        flags.emplace_back(sprite);
        std::string name = sprite->name;
        // The marker is 7 characters long, and the search repeats until none is left:
        // "France(Clone)(Clone)" becomes "France". If two sprites end up with the same name, the
        // later one takes the map entry while both stay in flags.
        for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
        flagList[name] = Ref<Sprite>(sprite);
    }
}

REGISTER_COMPONENT(IoGameManager, Behaviour, FIELD(IoGameManager, flagAtlas), FIELD(IoGameManager, CountryNamesFile),
                   FIELD(IoGameManager, CountryNamesHighFile), FIELD(IoGameManager, EnglishNamesMakeFile),
                   FIELD(IoGameManager, EnglishNamesGeneratedFile));
