#pragma once
// What a level scene's name says, and the one grammar of those names, which the
// level table builds and the scene generator reads back:
//   "Stage<nn>_<theme>"         a stage row of set 0; "Set<n>_Stage<nn>_<theme>" of set n (1 to 3)
//   "Mini_<game><nn>"           a minigame, <game> one of Minigames
//   "Challenge<nn>", "Tournament<nn>", "HardLevel<nn>"
//   "Camp"
// Numbers have two digits (a stage row's one to three) and start at 1.

#include <array>
#include <optional>
#include <string>

enum class StageSceneKind { StageRow, Minigame, Camp, Challenge, Tournament, HardLevel };

struct StageSceneName {
    StageSceneKind kind = StageSceneKind::StageRow;
    int set = 0;         // the level set of a stage row (0 to 3)
    int number = 0;      // the row of a stage, the number of a minigame, challenge, tournament or hard level
    std::string word;    // the theme of a stage row, the game of a minigame

    // The minigames, in the order the level table takes them in turn.
    static constexpr std::array<const char*, 6> Minigames = {"Shrink",       "TargetBoard", "Mole",
                                                             "ConveyorBelt", "Roulette",    "DanceBalloon"};

    // The name's kind and numbers, read case-insensitively; nothing for a name of no
    // level kind. Says nothing about whether the level table holds it.
    [[nodiscard]] static std::optional<StageSceneName> Parse(const std::string& sceneName);
    // The scene name, as Parse reads it back.
    [[nodiscard]] std::string Text() const;
};
