#pragma once
// The build scenes by number. The ...End values mark the end of a range and share
// the number of the next range's start.

enum class SceneLevel {
    Startup = 0,
    MainUI = 1,
    Main = 2,
    Camp = 3,
    Challenge = 4,
    ChallengeEnd = 16,
    Tournament = 16,
    TournamentEnd = 26,
    HardLevel = 26,
    HardLevelEnd = 36,
    Stage = 36,
    End = 37,
    Tutorial = 38,
};
