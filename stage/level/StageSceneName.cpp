/*
 * Turns level scene names into their parts and back. Parse lowercases the whole name once, then
 * peels prefixes off a view of that copy, trying the numbered kinds, the minigames and the stage
 * rows in turn, and gives nothing as soon as no form fits. Text builds the name from the parts, so
 * a change to a prefix or digit rule on one side needs the same change on the other.
 */
#include "stage/level/StageSceneName.h"

#include "platform/content/TextFiles.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// Exactly two digits forming a number from 1 up.
bool TwoDigitNumber(std::string_view text, int& number) {
    // The casts matter because isdigit is undefined for negative char values, which non-ASCII
    // bytes can be.
    if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
        !std::isdigit(static_cast<unsigned char>(text[1])))
        return false;
    number = (text[0] - '0') * 10 + (text[1] - '0');
    // "00" is refused here, although number has already been written; "07" gives 7.
    return number >= 1;
}

// One or more digits (at most three), as a number.
bool Digits(std::string_view text, int& number) {
    // Three digits at most keep the sum far from overflow. Leading zeros pass, so "007" reads as
    // 7.
    if (text.empty() || text.size() > 3) return false;
    number = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

// Shortens the view only on a match, so after a miss the caller can try the next prefix on the
// same text.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A number written with at least two digits.
std::string TwoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

}  // namespace

std::optional<StageSceneName> StageSceneName::Parse(const std::string& sceneName) {
    const std::string lower = TextFiles::ToLower(sceneName);
    // This view points into lower, which must stay alive and unchanged for the rest of the
    // function.
    std::string_view rest = lower;
    StageSceneName name;
    if (rest == "camp") {
        name.kind = StageSceneKind::Camp;
        return name;
    }
    const std::pair<std::string_view, StageSceneKind> numbered[] = {{"challenge", StageSceneKind::Challenge},
                                                                    {"tournament", StageSceneKind::Tournament},
                                                                    {"hardlevel", StageSceneKind::HardLevel}};
    for (const auto& [word, kind] : numbered) {
        // A fresh copy for each try, since the prefix may match while the number fails.
        std::string_view digits = rest;
        if (TakePrefix(digits, word) && TwoDigitNumber(digits, name.number)) {
            name.kind = kind;
            return name;
        }
    }
    if (TakePrefix(rest, "mini_")) {
        for (const char* game : Minigames) {
            std::string_view digits = rest;
            if (TakePrefix(digits, TextFiles::ToLower(game)) && TwoDigitNumber(digits, name.number)) {
                name.kind = StageSceneKind::Minigame;
                // The word takes the table's spelling: "mini_mole03" gives "Mole" and 3, which
                // Text writes as "Mini_Mole03".
                name.word = game;
                return name;
            }
        }
        return std::nullopt;
    }
    if (TakePrefix(rest, "set")) {
        // "set0_" is refused, because set 0 is written without a prefix.
        if (rest.size() < 2 || rest[0] < '1' || rest[0] > '3' || rest[1] != '_') return std::nullopt;
        name.set = rest[0] - '0';
        rest.remove_prefix(2);
    }
    if (!TakePrefix(rest, "stage")) return std::nullopt;
    // For "Set2_Stage05_Desert" rest is now "05_desert": the underscore is at 2, the number is 5,
    // and the last 9 - 2 - 1 = 6 characters of the original name give "Desert". This counts from
    // the end, so lowercasing must keep the length.
    const size_t underscore = rest.find('_');
    if (underscore == std::string_view::npos || underscore + 1 >= rest.size() ||
        !Digits(rest.substr(0, underscore), name.number) || name.number < 1)
        return std::nullopt;
    name.kind = StageSceneKind::StageRow;
    // The theme as the name spells it (recipe paths compare case-insensitively).
    name.word = sceneName.substr(sceneName.size() - (rest.size() - underscore - 1));
    return name;
}

std::string StageSceneName::Text() const {
    switch (kind) {
        case StageSceneKind::StageRow:
            return (set == 0 ? std::string() : "Set" + std::to_string(set) + "_") + "Stage" + TwoDigits(number) + "_" +
                   word;
        case StageSceneKind::Minigame: return "Mini_" + word + TwoDigits(number);
        case StageSceneKind::Camp: return "Camp";
        case StageSceneKind::Challenge: return "Challenge" + TwoDigits(number);
        case StageSceneKind::Tournament: return "Tournament" + TwoDigits(number);
        case StageSceneKind::HardLevel: return "HardLevel" + TwoDigits(number);
    }
    // Reached only by a kind value outside the enum.
    return {};
}
