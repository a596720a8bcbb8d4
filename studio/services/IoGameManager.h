#pragma once
// The studio library's opponent identities: believable names, countries and flags
// for computer opponents. The four lists (countries, frequent countries, hand-made
// and generated English names) and the flag atlas are set on the component; the
// lists live for the run once the first instance is created. A name of either name
// list is handed out once per cycle: the indices used in the current cycle are
// stored ("UsedNameMake", "UsedNameGenerated"), so a cycle survives a restart.

#include "platform/scene/Behaviour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class Sprite;
class SpriteAtlas;
class TextAsset;

class IoGameManager : public Behaviour {
public:
    Ref<SpriteAtlas> flagAtlas;                 // one sprite per country, named as the lists spell it
    Ref<TextAsset> CountryNamesFile;
    Ref<TextAsset> CountryNamesHighFile;
    Ref<TextAsset> EnglishNamesMakeFile;
    Ref<TextAsset> EnglishNamesGeneratedFile;
    std::vector<Ref<Sprite>> flags;
    std::map<std::string, Ref<Sprite>> flagList;   // by sprite name without "(Clone)"

    static inline Ref<IoGameManager> Instance;
    static inline std::vector<std::string> CountryNames;
    static inline std::vector<std::string> CountryNamesHigh;
    static inline std::vector<std::string> EnglishNamesMake;
    static inline std::vector<std::string> EnglishNamesGenerated;
    // The indices of a name list not handed out in this cycle; built at first use.
    static inline std::optional<std::vector<int>> unusedNameMake;
    static inline std::optional<std::vector<int>> unusedNameGenerated;

    static constexpr const char* CountryNamesFileName = "country_names";
    static constexpr const char* CountryNamesHighFileName = "country_names_high";
    static constexpr const char* EnglishNamesMakeFileName = "english_names_make";
    static constexpr const char* EnglishNamesGeneratedFileName = "english_names_generated";
    static constexpr const char* CharacterListFileName = "character_list";
    static constexpr const char* CharacterColorFileName = "character_color";
    static constexpr const char* CharacterOrderFileName = "character_order";
    static constexpr const char* CharacterUnlockFileName = "character_unlock";

    // The stored records of this cycle: indices as "12,3,40".
    [[nodiscard]] static std::string UsedNameMake();
    static void UsedNameMake(const std::string& value);
    [[nodiscard]] static std::string UsedNameGenerated();
    static void UsedNameGenerated(const std::string& value);
    // This cycle's unused indices; an empty list starts a new cycle (record cleared,
    // every index unused again).
    static std::vector<int>& UnusedNameMake();
    static std::vector<int>& UnusedNameGenerated();
    static void AddUsedNameMake(int num);
    static void AddUsedNameGenerated(int num);

    // Half "Player" and five random letters or digits; otherwise a listed name, with
    // a digit suffix now and then, cut to 11 characters.
    [[nodiscard]] static std::string GetRandomName();
    [[nodiscard]] static std::string GenerateRandomName();
    // The player's own country, a frequent one or another one.
    [[nodiscard]] static std::string GetRandomCountryName();
    // The flag of a country (accents need not match), or null.
    [[nodiscard]] static Sprite* GetCountryFlag(const std::string& countryName);

    void LoadDataFromLocal();
    // One entry per line, empty ones kept.
    [[nodiscard]] std::vector<std::string> LoadCountryNames(std::string text) const;
    // The first TAB cell of each line, up to the first line whose first cell is empty.
    [[nodiscard]] std::vector<std::string> LoadEnglishNamesInRow(std::string text) const;

protected:
    void OnCreated() override;
};
