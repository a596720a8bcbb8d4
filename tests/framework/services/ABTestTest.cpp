/*
 * Pins what each grouped ABTest setter does to the global switches. A Switches value is a snapshot
 * that can be read from ABTest, written back and compared field by field, so one check covers the
 * whole set. The parameterised tests write a start state, call the setters and compare the result
 * with a state built from tables kept here, independent of the tested code. Because the switches
 * are static, every test depends on the engine start or on its own Write to put them in a known
 * state.
 */
#include "framework/services/ABTest.h"

#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every switch of ABTest, so a case can state the whole expected set and see any
// switch that a setter touched by mistake.
#define AB_BOOLS(X)                                                                                              \
    X(Camp) X(FinishShooting) X(HeadShot) X(TwoStepFinish) X(OutlineHint) X(Tournament) X(DailyMission)         \
    X(HardLevel) X(NoAdHardLevel) X(KvSnife) X(Bullets) X(TimeLimit) X(Helicopter) X(Navmesh) X(Combat)          \
    X(CombatUpgrade) X(Wild) X(Roulette) X(BulletPlus3) X(Items) X(Scavenger) X(MetaCoin) X(MLITriggerShoot)     \
    X(RVBalloon)
// Kept apart from the booleans because flipping with ! only suits those; Flipped gives the numbers
// by hand. A switch added to ABTest has to be listed in one of the two macros and in Switches, or
// no test looks at it.
#define AB_NUMBERS(X) X(nIndex) X(LevelSet) X(HintTimer) X(FSFControll)
#define AB_ALL(X) AB_BOOLS(X) AB_NUMBERS(X)

// The built-in defaults.
struct Switches {
    int nIndex = 0;
    bool Camp = true;
    bool FinishShooting = true;
    bool HeadShot = true;
    bool TwoStepFinish = false;
    bool OutlineHint = false;
    bool Tournament = false;
    bool DailyMission = false;
    bool HardLevel = false;
    bool NoAdHardLevel = false;
    bool KvSnife = false;
    int LevelSet = 0;
    int HintTimer = 60;
    bool Bullets = false;
    bool TimeLimit = false;
    bool Helicopter = false;
    bool Navmesh = false;
    bool Combat = false;
    bool CombatUpgrade = false;
    bool Wild = false;
    bool Roulette = true;
    bool BulletPlus3 = false;
    bool Items = false;
    bool Scavenger = false;
    bool MetaCoin = false;
    float FSFControll = 0.0f;
    bool MLITriggerShoot = false;
    bool RVBalloon = false;

    // Copies each listed static into a snapshot, so later setter calls do not change what was
    // read.
    static Switches Read() {
        Switches now;
#define READ(field) now.field = ABTest::field;
        AB_ALL(READ)
#undef READ
        return now;
    }
    // The reverse of Read: overwrites every listed static, leaving nothing of an earlier case.
    void Write() const {
#define WRITE(field) ABTest::field = field;
        AB_ALL(WRITE)
#undef WRITE
    }
    // Every switch turned the other way and every number away from its default and
    // from every value a setter writes.
    static Switches Flipped() {
        Switches flipped;
#define FLIP(field) flipped.field = !flipped.field;
        AB_BOOLS(FLIP)
#undef FLIP
        flipped.nIndex = 77;
        flipped.LevelSet = 2;
        flipped.HintTimer = 99;
        flipped.FSFControll = 7.0f;
        return flipped;
    }
};

// Returns one line of text for each switch that differs, so a failed check names all of them at
// once. An empty list means the states are equal. Booleans print as 0 and 1.
std::vector<std::string> Differences(const Switches& expected, const Switches& actual) {
    std::vector<std::string> differences;
#define COMPARE(field)                                                                              \
    if (expected.field != actual.field) {                                                            \
        std::ostringstream line;                                                                     \
        line << #field << ": expected " << expected.field << ", got " << actual.field;               \
        differences.push_back(line.str());                                                           \
    }
    AB_ALL(COMPARE)
#undef COMPARE
    return differences;
}

// A fresh engine runs every run-long reset, so each test starts from the defaults.
class ABTestTest : public EngineTest {};

TEST_F(ABTestTest, ANewRunStartsFromTheBuiltInDefaults) {
    EXPECT_THAT(Differences(Switches{}, Switches::Read()), testing::IsEmpty());

    // Disturbs the state through the setters first, then directly.
    ABTest::InitializeABTest3rd(5);
    ABTest::InitializeABTest4rd(5);
    ABTest::InitializeABTest6rd(1);
    ABTest::InitializeABTest7rd(3);
    ABTest::InitializeABTest8rd(2);
    ABTest::InitializeABTest9rd(3);
    // Moves every switch off its default, even Camp and others that no setter table mentions, so
    // the restart has to restore them all.
    Switches::Flipped().Write();
    game->Restart();

    EXPECT_THAT(Differences(Switches{}, Switches::Read()), testing::IsEmpty());
}

// One grouped setter and, from its variant table, what it makes of a given state.
struct Setter {
    const char* name;
    // Called with the variant number; the static ABTest functions fit this plain pointer.
    void (*call)(int);
    // Receives a copy of the start state and changes only what the variant changes, so untouched
    // fields keep their start values.
    void (*expect)(int variant, Switches& state);
};

// Both ends count as inside.
bool InRange(int variant, int low, int high) { return variant >= low && variant <= high; }

// Writes all three switches for any number, so a variant outside 1 to 5 turns them off. Variant 4
// gives Tournament alone, 5 gives all three.
void Expect3rd(int v, Switches& s) {
    s.OutlineHint = v == 1 || v == 5;
    s.Tournament = v == 2 || v == 4 || v == 5;
    s.DailyMission = v == 3 || v == 5;
}

// Also writes all three each time. Variants 4 and 5 have the same result: everything on.
void Expect4rd(int v, Switches& s) {
    s.HardLevel = v == 1 || v == 3 || v == 4 || v == 5;
    s.KvSnife = v == 2 || v == 4 || v == 5;
    s.NoAdHardLevel = v == 3 || v == 4 || v == 5;
}

void Expect6rd(int v, Switches& s) {
    // Any variant but 1 to 3 puts the timer back to 60, even from another value.
    s.HintTimer = v == 1 ? 30 : v == 2 ? 40 : v == 3 ? 50 : 60;
    // Only ever turned on here: variant 0 keeps an OutlineHint that was already set.
    if (InRange(v, 1, 3)) s.OutlineHint = true;
}

void Expect7rd(int v, Switches& s) {
    // Unlike the setters above, an unknown variant leaves both switches as they were.
    if (!InRange(v, 1, 5)) return;
    s.Bullets = v != 2;
    // Variant 3 is the one with both on; 2 has the time limit without bullets, while 1, 4 and 5
    // have bullets alone.
    s.TimeLimit = v == 2 || v == 3;
}

void Expect8rd(int v, Switches& s) {
    // Stored before the range test, so variant 100 changes nIndex and nothing else.
    s.nIndex = v;
    if (!InRange(v, 1, 3)) return;
    s.LevelSet = v;
    s.HardLevel = false;
    s.Bullets = false;
    s.MetaCoin = true;
    s.Items = true;
    s.Scavenger = true;
}

void Expect9rd(int v, Switches& s) {
    s.nIndex = v;
    if (!InRange(v, 1, 3)) return;
    s.HardLevel = false;
    s.Bullets = false;
    // The same level set for all three variants, where the 8rd table uses the variant number.
    s.LevelSet = 3;
    s.MetaCoin = true;
    s.Items = true;
    s.Scavenger = true;
    s.OutlineHint = false;
    // The branches only turn switches on. From the flipped start RVBalloon stays on for variant 1,
    // and MLITriggerShoot for variant 3.
    if (v == 1) {
        s.MLITriggerShoot = true;
        s.FSFControll = 50.0f;
    } else if (v == 2) {
        s.FSFControll = 55.0f;
    } else {
        s.FSFControll = 60.0f;
        s.RVBalloon = true;
    }
}

// Found by GoogleTest through the argument's type; it prints the setter's name instead of raw
// bytes.
void PrintTo(const Setter& row, std::ostream* os) { *os << row.name; }

class ABTestSetterTest : public ABTestTest, public testing::WithParamInterface<Setter> {};

// Each variant from two opposite starting states: a switch the table leaves
// "unchanged" must keep either value, one it sets must end the same from both, and
// no other switch may move.
TEST_P(ABTestSetterTest, SetsExactlyTheSwitchesOfItsVariantTable) {
    const Setter& setter = GetParam();
    // Includes numbers below, between and above the known variants, to cover the fallback of each
    // table.
    for (int variant : {-1, 0, 1, 2, 3, 4, 5, 6, 100}) {
        for (const Switches& start : {Switches{}, Switches::Flipped()}) {
            // Camp is on in the defaults and off when flipped, and so tells which start state is
            // in use.
            SCOPED_TRACE(testing::Message() << setter.name << "(" << variant << ") from "
                                            << (start.Camp ? "the defaults" : "every switch flipped"));
            // Written anew for each case, so no variant sees what the previous one left.
            start.Write();
            setter.call(variant);
            Switches expected = start;
            setter.expect(variant, expected);
            EXPECT_THAT(Differences(expected, Switches::Read()), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Setters, ABTestSetterTest,
                         testing::Values(Setter{"InitializeABTest3rd", &ABTest::InitializeABTest3rd, &Expect3rd},
                                         Setter{"InitializeABTest4rd", &ABTest::InitializeABTest4rd, &Expect4rd},
                                         Setter{"InitializeABTest6rd", &ABTest::InitializeABTest6rd, &Expect6rd},
                                         Setter{"InitializeABTest7rd", &ABTest::InitializeABTest7rd, &Expect7rd},
                                         Setter{"InitializeABTest8rd", &ABTest::InitializeABTest8rd, &Expect8rd},
                                         Setter{"InitializeABTest9rd", &ABTest::InitializeABTest9rd, &Expect9rd}),
                         [](const testing::TestParamInfo<Setter>& info) { return std::string(info.param.name); });

// The switches the game plays with after the SDK's readiness, by remote value.
struct Readiness {
    int remote;
    // Applied to the defaults; gives the state after all five setters, not the effect of the last
    // one alone.
    void (*changes)(Switches& state);
};

// What variant 4 of the first four setters leaves: Tournament from 3rd, the next three from 4rd,
// Bullets from 7rd. The 6rd setter keeps the timer at 60.
void FixedVariantOnly(Switches& s) {
    s.Tournament = true;
    s.HardLevel = true;
    s.KvSnife = true;
    s.NoAdHardLevel = true;
    s.Bullets = true;
}

// HardLevel and Bullets are missing because the 9rd setter turns them off again after the earlier
// ones turned them on.
void RemoteGroup2(Switches& s) {
    s.Tournament = true;
    s.KvSnife = true;
    s.NoAdHardLevel = true;
    s.MetaCoin = true;
    s.Items = true;
    s.Scavenger = true;
    s.LevelSet = 3;
    s.FSFControll = 55.0f;
}

void RemoteGroup1(Switches& s) {
    RemoteGroup2(s);
    s.MLITriggerShoot = true;
    // Replaces the 55 that RemoteGroup2 has just set, so the order matters.
    s.FSFControll = 50.0f;
}

void RemoteGroup3(Switches& s) {
    RemoteGroup2(s);
    s.RVBalloon = true;
    s.FSFControll = 60.0f;
}

void PrintTo(const Readiness& row, std::ostream* os) {
    if (row.remote < 0) *os << "no remote value";
    else *os << "remote value " << row.remote;
}

class ABTestReadinessTest : public ABTestTest, public testing::WithParamInterface<Readiness> {};

TEST_P(ABTestReadinessTest, TheReadinessSequenceEndsWithTheRemoteGroup) {
    const Readiness& row = GetParam();
    ABTest::InitializeABTest3rd(4);
    ABTest::InitializeABTest4rd(4);
    ABTest::InitializeABTest6rd(4);
    ABTest::InitializeABTest7rd(4);
    // Must come last: called before the others, its HardLevel and Bullets would be switched on
    // again by 4rd and 7rd.
    ABTest::InitializeABTest9rd(row.remote);

    Switches expected;
    row.changes(expected);
    // The remote value is kept even when it selects no group, such as -1 or 4.
    expected.nIndex = row.remote;
    EXPECT_THAT(Differences(expected, Switches::Read()), testing::IsEmpty());
    EXPECT_EQ(ABTest::Index(), row.remote);
}

INSTANTIATE_TEST_SUITE_P(RemoteValues, ABTestReadinessTest,
                         testing::Values(Readiness{-1, &FixedVariantOnly}, Readiness{0, &FixedVariantOnly},
                                         Readiness{4, &FixedVariantOnly}, Readiness{1, &RemoteGroup1},
                                         Readiness{2, &RemoteGroup2}, Readiness{3, &RemoteGroup3}),
                         [](const testing::TestParamInfo<Readiness>& info) {
                             // Test names may not contain a minus sign, so -1 becomes "None".
                             return info.param.remote < 0 ? std::string("None")
                                                          : "Value" + std::to_string(info.param.remote);
                         });

}  // namespace
