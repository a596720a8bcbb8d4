#pragma once
// Game numbers.

class GAME {
public:
    static constexpr int STAGE_TARGET_COUNT = 5;      // targets of a standard stage row
    static constexpr int STAGE_MINIGAME_EXCEPT = 5;   // every fifth row is a minigame
    static constexpr int STAGE_CLEAR_GOLD = 50;       // gold of a cleared stage
    static constexpr float 적_캐릭터_HP바_지속시간 = 2.0f;   // seconds an enemy's life bar stays after a hit
    static constexpr float META_PER_COIN = 0.1f;      // camp-coin price per gold of a camp structure
    static constexpr float HeadshotWeight = 2.0f;     // damage of a headshot over a body hit
};
