/*
 * Turns variant numbers into static feature switches that the rest of the game reads directly.
 * Each Initialize method writes only the switches of its own round, so several rounds can be
 * applied in turn and a later one overrides an earlier one where they overlap.
 * InitializeForVariant depends on that order, and Reset restores the starting point.
 */
#include "framework/services/ABTest.h"

#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { ABTest::Reset(); });

// The on/off value of a switch for variants 1 to 5; other variants answer `other`.
bool ByVariant(int variant, const bool (&values)[5], bool other) {
    // Variant 1 reads values[0] and variant 5 reads values[4].
    return variant >= 1 && variant <= 5 ? values[variant - 1] : other;
}
}  // namespace

void ABTest::InitializeABTest3rd(int n) {
    OutlineHint = ByVariant(n, {true, false, false, false, true}, false);
    Tournament = ByVariant(n, {false, true, false, true, true}, false);
    DailyMission = ByVariant(n, {false, false, true, false, true}, false);
}

void ABTest::InitializeABTest4rd(int n) {
    HardLevel = ByVariant(n, {true, false, true, true, true}, false);
    KvSnife = ByVariant(n, {false, true, false, true, true}, false);
    NoAdHardLevel = ByVariant(n, {false, false, true, true, true}, false);
}

void ABTest::InitializeABTest6rd(int n) {
    switch (n) {
    case 1: HintTimer = 30; break;
    case 2: HintTimer = 40; break;
    case 3: HintTimer = 50; break;
    default: HintTimer = 60; break;
    }
    // Only ever switches the hint on, so it has to run after the 3rd round, which assigns it: with
    // 2 for both, the 3rd leaves it false and this makes it true.
    if (n >= 1 && n <= 3) OutlineHint = true;
}

void ABTest::InitializeABTest7rd(int n) {
    // Out of range keeps both current values, whereas the 3rd and 4rd rounds switch theirs off.
    if (n < 1 || n > 5) return;
    Bullets = ByVariant(n, {true, false, true, true, true}, Bullets);
    TimeLimit = ByVariant(n, {false, true, true, false, false}, TimeLimit);
}

void ABTest::InitializeABTest8rd(int n) {
    // The index is recorded even when the variant is out of range and changes no switch.
    nIndex = n;
    if (n < 1 || n > 3) return;
    LevelSet = n;
    HardLevel = false;
    Bullets = false;
    MetaCoin = true;
    Items = true;
    Scavenger = true;
}

void ABTest::InitializeABTest9rd(int n) {
    nIndex = n;
    if (n < 1 || n > 3) return;
    HardLevel = false;
    Bullets = false;
    LevelSet = 3;
    MetaCoin = true;
    Items = true;
    Scavenger = true;
    OutlineHint = false;
    if (n == 1) {
        MLITriggerShoot = true;
        FSFControll = 50.0f;
    } else if (n == 2) {
        FSFControll = 55.0f;
    } else {
        FSFControll = 60.0f;
        RVBalloon = true;
    }
}

void ABTest::InitializeForVariant(int variant) {
    InitializeABTest3rd(4);
    InitializeABTest4rd(4);
    InitializeABTest6rd(4);
    InitializeABTest7rd(4);
    // Last, so it wins: the 4rd and 7rd rounds have just turned HardLevel and Bullets on, and
    // variant 2 turns both off and sets FSFControll to 55. Variant 0 leaves them on.
    InitializeABTest9rd(variant);
}

void ABTest::Reset() {
    nIndex = 0;
    // These values repeat the initialisers in the class; a default changed in one place must be
    // changed in the other.
    Camp = FinishShooting = HeadShot = Roulette = true;
    TwoStepFinish = OutlineHint = Tournament = DailyMission = HardLevel = NoAdHardLevel = KvSnife = false;
    Bullets = TimeLimit = Helicopter = Navmesh = Combat = CombatUpgrade = Wild = BulletPlus3 = false;
    Items = Scavenger = MetaCoin = MLITriggerShoot = RVBalloon = false;
    LevelSet = 0;
    HintTimer = 60;
    FSFControll = 0.0f;
}
