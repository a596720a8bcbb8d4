/*
 * Checks the helpers of LibraryBase, called through Library, for frame times, random draws,
 * arithmetic, text, colours, angles and paths, mostly from tables of inputs and expected results.
 * The frame-time tests need an engine, because those helpers read its clock and keep values in
 * static fields that the fixture resets. The random tests share one generator, so each seeds it
 * before drawing and gives the same result on every run. The file tests move the process into a
 * temporary folder and back.
 */
#include "framework/data/LibraryBase.h"

#include "platform/core/Random.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestEngine.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr float pi = Mathf::PI;
// Longest time step the helpers pass on, so a stalled frame cannot make the game jump: 0.05 s
// comes back as 1/30 s.
constexpr float capSeconds = 1.0f / 30.0f;
// The shorter limit used when the harp flag is set: 0.02 s comes back as 1/60 s, about 0.0167.
constexpr float harpCapSeconds = 1.0f / 60.0f;

// The colour tolerance is below one byte step, 1 / 255 = 0.0039, so a channel off by one byte
// fails. Alpha is passed as a float and is compared more closely.
void ExpectColor(::Color actual, ::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

// Frame times read the engine's clock, so an engine steps the frames.
class LibraryBaseNumbersTime : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These fields outlive a test. Without the reset, a DeltaTime that holds its last value
        // would start from the test before.
        LibraryBase::lastDeltaTime = 0.0f;
        LibraryBase::deltaTime = 0.0f;
    }
    void TearDown() override {
        // Frame rate and time scale are global as well and are put back for the tests that follow.
        Application::targetFrameRate = -1;
        Time::timeScale = 1.0f;
        EngineTest::TearDown();
    }
    void Step(float seconds) { game->engine().Step(seconds); }
};

}  // namespace

// Frame times.

TEST(LibraryBaseNumbers, GetDeltaTimeCapsAGivenValue) {
    // The limit works from above only: smaller values, 0 and a value equal to the limit pass
    // unchanged.
    const struct {
        float value;
        bool harp;
        float want;
    } rows[] = {
        {0.01f, false, 0.01f},           {0.05f, false, capSeconds},     {capSeconds, false, capSeconds},
        {0.01f, true, 0.01f},            {0.02f, true, harpCapSeconds},  {1.0f, true, harpCapSeconds},
        {0.0f, false, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " harp " << row.harp);
        EXPECT_FLOAT_EQ(Library::GetDeltaTime(row.value, row.harp), row.want);
    }
}

TEST_F(LibraryBaseNumbersTime, FrameTimesAreCappedPerClock) {
    Time::timeScale = 0.5f;
    // At half speed 0.03 s of real time is 0.015 s of game time, below both limits. The real 0.03
    // s lies between 1/60 and 1/30, so only the call with the flag shortens it.
    Step(0.03f);
    EXPECT_FLOAT_EQ(Library::GetDeltaTime(), 0.015f);
    EXPECT_FLOAT_EQ(Library::GetDeltaTime(true), 0.015f);
    EXPECT_FLOAT_EQ(Library::GetUnscaleDeltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(Library::GetUnscaleDeltaTime(true), harpCapSeconds);

    Time::timeScale = 1.0f;
    Step(0.2f);
    EXPECT_FLOAT_EQ(Library::GetDeltaTime(), capSeconds);
    EXPECT_FLOAT_EQ(Library::GetUnscaleDeltaTime(), capSeconds);
}

TEST_F(LibraryBaseNumbersTime, PhysicsStepsInGameAndRealTime) {
    // A physics step always covers 0.02 s of game time. Its real time is that divided by the time
    // scale: 0.02 / 2 = 0.01 and 0.02 / 0.8 = 0.025. A scale of 0 must not be divided by.
    const struct {
        float timeScale;
        float fixed;
        float unscaled;
    } rows[] = {
        {1.0f, 0.02f, 0.02f},
        {2.0f, 0.02f, 0.01f},
        {0.8f, 0.02f, 0.025f},
        {0.5f, 0.02f, capSeconds},   // 0.04 s of real time per step, capped
        {0.0f, 0.02f, 0.02f},        // no step runs; the step itself
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "time scale " << row.timeScale);
        Time::timeScale = row.timeScale;
        EXPECT_FLOAT_EQ(Library::GetFixedDeltaTime(), row.fixed);
        EXPECT_FLOAT_EQ(Library::GetUnscaleFixedDeltaTime(), row.unscaled);
    }
    Time::timeScale = 1.0f;
    // The step of 0.02 s is longer than 1/60 s, so the flag shortens both values.
    EXPECT_FLOAT_EQ(Library::GetFixedDeltaTime(true), harpCapSeconds);
    EXPECT_FLOAT_EQ(Library::GetUnscaleFixedDeltaTime(true), harpCapSeconds);
}

TEST_F(LibraryBaseNumbersTime, DeltaTimeCountsTargetFrames) {
    Step(1.0f / 60.0f);
    // The result is a number of frames at the target rate, not seconds. With no rate set 60 is
    // assumed, so 2/60 s counts as 2; at a rate of 30, 1/60 s counts as 0.5.
    EXPECT_NEAR(Library::DeltaTime(), 1.0f, 1e-4f);
    Step(2.0f / 60.0f);
    EXPECT_NEAR(Library::DeltaTime(), 2.0f, 1e-4f);

    Application::targetFrameRate = 30;
    Step(1.0f / 60.0f);
    EXPECT_NEAR(Library::DeltaTime(), 0.5f, 1e-4f);
    Application::targetFrameRate = 0;   // as unset: no division by zero
    Step(1.0f / 60.0f);
    EXPECT_NEAR(Library::DeltaTime(), 1.0f, 1e-4f);
}

TEST_F(LibraryBaseNumbersTime, DeltaTimeIsFixedByTheFirstCallOfAFrame) {
    Time::timeScale = 0.5f;
    Step(1.0f / 60.0f);
    // The argument chooses game time (false) or real time (true), but the first call of a frame
    // settles the value. Game time gives 0.5 here, and the later request for real time gets the
    // same 0.5.
    EXPECT_NEAR(Library::DeltaTime(false), 0.5f, 1e-4f);
    EXPECT_NEAR(Library::DeltaTime(true), 0.5f, 1e-4f);

    // A new frame, asked in the other order: now real time comes first and both calls answer 1.
    Step(1.0f / 60.0f);
    EXPECT_NEAR(Library::DeltaTime(true), 1.0f, 1e-4f);
    EXPECT_NEAR(Library::DeltaTime(false), 1.0f, 1e-4f);
}

TEST_F(LibraryBaseNumbersTime, DeltaTimeHoldsWhileGameTimeStandsStill) {
    Step(1.0f / 60.0f);
    EXPECT_NEAR(Library::DeltaTime(true), 1.0f, 1e-4f);
    Time::timeScale = 0.0f;
    Step(3.0f / 60.0f);
    // Game time did not advance, so the value of the frame before is kept, even though real time
    // alone would give 3.
    EXPECT_NEAR(Library::DeltaTime(true), 1.0f, 1e-4f);
    Time::timeScale = 1.0f;
    Step(3.0f / 60.0f);
    // 3/60 s is beyond the 1/30 s limit of GetDeltaTime, yet it counts as three full frames: this
    // value is not limited there.
    EXPECT_NEAR(Library::DeltaTime(true), 3.0f, 1e-4f);
}

// Random values.

TEST(LibraryBaseNumbers, PercentChanceAtTheEnds) {
    ::Random::InitState(11u);
    int hits50 = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        // Percentages outside 0 to 100 act like the nearer end: never at 0 or below, and on each
        // draw at 100 or above.
        EXPECT_FALSE(Library::Random(0));
        EXPECT_FALSE(Library::Random(-5));
        EXPECT_TRUE(Library::Random(100));
        EXPECT_TRUE(Library::Random(250));
        hits50 += Library::Random(50) ? 1 : 0;
    }
    // About 500 hits are expected with a standard deviation near 16, so the bounds lie more than
    // six deviations away.
    EXPECT_GT(hits50, 400);
    EXPECT_LT(hits50, 600);
}

TEST(LibraryBaseNumbers, IntDrawsIncludeBothBoundsInEitherOrder) {
    // The upper bound is included, which makes the rows at the ends of int matter: adding 1 to
    // INT_MAX to get an exclusive bound would overflow.
    const struct {
        const char* name;
        int min, max;
        std::set<int> want;
    } rows[] = {
        {"Ordered", 1, 3, {1, 2, 3}},
        {"Reversed", 3, 1, {1, 2, 3}},
        {"Single", 5, 5, {5}},
        {"Negative", -2, -1, {-2, -1}},
        {"Top", INT_MAX - 1, INT_MAX, {INT_MAX - 1, INT_MAX}},
        {"Bottom", INT_MIN, INT_MIN + 1, {INT_MIN, INT_MIN + 1}},
    };
    ::Random::InitState(3u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<int> seen;
        for (int draw = 0; draw < 300; ++draw) seen.insert(Library::Random(row.min, row.max));
        // Equality of the sets shows both that no value is left out and that none falls outside.
        // With at most three values, 300 draws reach them all.
        EXPECT_EQ(seen, row.want);
    }
}

TEST(LibraryBaseNumbers, IntDrawOverEveryIntReachesBothSigns) {
    ::Random::InitState(5u);
    bool negative = false;
    bool positive = false;
    for (int draw = 0; draw < 200; ++draw) {
        // This range holds 2^32 values, a width that 32 bits would count as 0. Both signs must
        // still turn up.
        const int value = Library::Random(INT_MIN, INT_MAX);
        negative = negative || value < 0;
        positive = positive || value >= 0;
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(LibraryBaseNumbers, RandomIntTruncatesItsBoundsTowardZero) {
    ::Random::InitState(8u);
    std::set<int> seen;
    // -1.7 becomes -1 and 1.9 becomes 1, and both ends are included, so -2 and 2 cannot occur.
    for (int draw = 0; draw < 300; ++draw) seen.insert(Library::RandomInt(Vector2(-1.7f, 1.9f)));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
}

TEST(LibraryBaseNumbers, FloatDrawsStayBetweenTheBoundsInEitherOrder) {
    ::Random::InitState(9u);
    for (int draw = 0; draw < 300; ++draw) {
        const float reversed = Library::Random(5.0f, 2.0f);
        EXPECT_GE(reversed, 2.0f);
        EXPECT_LE(reversed, 5.0f);
        // The x and y of the vector are the two bounds, here with the larger one first.
        const float ranged = Library::Random(Vector2(-1.0f, -3.0f));
        EXPECT_GE(ranged, -3.0f);
        EXPECT_LE(ranged, -1.0f);
    }
    EXPECT_FLOAT_EQ(Library::Random(4.0f, 4.0f), 4.0f);
}

TEST(LibraryBaseNumbers, BothRandomDrawsTheMagnitudeBeforeTheSign) {
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        ::Random::InitState(seed);
        // Repeats by hand the draws BothRandom makes from the same seed: first the magnitude, then
        // a whole number that makes it negative when below 50. Drawing in the other order would
        // use up the generator's numbers differently and change the results of a given seed.
        const float magnitude = ::Random::Range(2.0f, 5.0f);
        const bool negate = ::Random::Range(0, 100) < 50;
        ::Random::InitState(seed);
        EXPECT_FLOAT_EQ(Library::BothRandom(2.0f, 5.0f), negate ? -magnitude : magnitude);
        ::Random::InitState(seed);
        // The form with one argument is the range from 0 to that value. Seeding before each call
        // makes the two results comparable.
        const float fromZero = Library::BothRandom(0.0f, 300.0f);
        ::Random::InitState(seed);
        EXPECT_FLOAT_EQ(Library::BothRandom(300.0f), fromZero);
    }
}

TEST(LibraryBaseNumbers, BothRandomGivesBothSigns) {
    ::Random::InitState(21u);
    int negatives = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const float value = Library::BothRandom(2.0f, 5.0f);
        EXPECT_GE(std::fabs(value), 2.0f);
        EXPECT_LE(std::fabs(value), 5.0f);
        negatives += value < 0.0f ? 1 : 0;
    }
    // Half of the 400 draws should be negative, with a standard deviation of 10, so the bounds are
    // eight deviations from 200.
    EXPECT_GT(negatives, 120);
    EXPECT_LT(negatives, 280);
}

// Arithmetic.

TEST(LibraryBaseNumbers, DivisionByZeroGivesZero) {
    EXPECT_FLOAT_EQ(Library::Divide(1.0f, 4.0f), 0.25f);
    // Plain float division would give minus infinity here.
    EXPECT_FLOAT_EQ(Library::Divide(-3.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Library::Dividef(1, 4), 0.25f);   // in float, not integer division
    EXPECT_FLOAT_EQ(Library::Dividef(7, -2), -3.5f);
    EXPECT_FLOAT_EQ(Library::Dividef(3, 0), 0.0f);
}

TEST(LibraryBaseNumbers, LimitClamps) {
    // With reversed bounds the int form answers its first argument: both 5 and -50 give 10 for
    // bounds 10 and 0. The float form below accepts the bounds in either order, so 5 stays 5. The
    // two cannot stand in for each other when the order is not known.
    const struct {
        int min, max, value, want;
    } intRows[] = {
        {0, 10, 15, 10}, {0, 10, -5, 0}, {0, 10, 5, 5}, {10, 0, 5, 10}, {10, 0, -50, 10}, {3, 3, 9, 3},
    };
    for (const auto& row : intRows) {
        SCOPED_TRACE(testing::Message() << row.min << " " << row.max << " " << row.value);
        EXPECT_EQ(Library::Limit(row.min, row.max, row.value), row.want);
    }
    const struct {
        float min, max, value, want;
    } floatRows[] = {
        {0.0f, 10.0f, 15.0f, 10.0f}, {0.0f, 10.0f, -5.0f, 0.0f}, {10.0f, 0.0f, 5.0f, 5.0f},
        {10.0f, 0.0f, 15.0f, 10.0f}, {10.0f, 0.0f, -1.0f, 0.0f},
    };
    for (const auto& row : floatRows) {
        SCOPED_TRACE(testing::Message() << row.min << " " << row.max << " " << row.value);
        EXPECT_FLOAT_EQ(Library::Limit(row.min, row.max, row.value), row.want);
    }
}

TEST(LibraryBaseNumbers, ShiftBuildsALayerBit) {
    // Only the lowest five bits of the index count: 33 acts as 1, and -1 as 31, the sign bit. C++
    // leaves a shift of an int by a negative amount or by 32 and more undefined, so the index must
    // be reduced before the shift.
    const struct {
        int index, want;
    } rows[] = {{0, 1}, {3, 8}, {30, 1 << 30}, {31, INT_MIN}, {32, 1}, {33, 2}, {-1, INT_MIN}, {-32, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(Library::Shift(row.index), row.want);
    }
}

TEST(LibraryBaseNumbers, FlagsAndIntegers) {
    EXPECT_EQ(Library::BoolenToInt(true), 1);
    EXPECT_EQ(Library::BoolenToInt(false), 0);
    // Any value other than 0 counts as true, also a negative one.
    EXPECT_TRUE(Library::IntToBoolean(-3));
    EXPECT_TRUE(Library::IntToBoolean(1));
    EXPECT_FALSE(Library::IntToBoolean(0));
}

// Text tests.

TEST(LibraryBaseNumbers, TextTests) {
    // Is asks only for text that is not empty, so blanks pass. IsNumber wants one whole number in
    // the int range, with an optional sign and blanks around it. IsSingle accepts those too and
    // adds plain digits with a "-" in front or one point, with no range check. It even passes "-"
    // and "." alone, so a true answer does not mean that the text holds a number.
    const struct {
        const char* text;
        bool is, number, single;
    } rows[] = {
        {"", false, false, false},
        {"12", true, true, true},
        {" -12\t", true, true, true},
        {"+7", true, true, true},
        {"007", true, true, true},
        {"+-5", true, false, false},
        {"--5", true, false, true},   // the first "-" is in front, so the loose test passes
        {"-", true, false, true},
        {"+", true, false, false},
        {"   ", true, false, false},
        {"1 2", true, false, false},
        {"12a", true, false, false},
        {"2147483647", true, true, true},
        {"-2147483648", true, true, true},
        {"2147483648", true, false, true},
        {"1.5", true, false, true},
        {"-1.5", true, false, true},
        {".", true, false, true},
        {"1.2.3", true, false, false},
        {"1-2", true, false, false},
        {" 1.5", true, false, false},
        {"1e5", true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(Library::Is(row.text), row.is);
        EXPECT_EQ(Library::IsNumber(row.text), row.number);
        EXPECT_EQ(Library::IsSingle(row.text), row.single);
    }
}

// Formatting.

TEST(LibraryBaseNumbers, NumberFormatOfIntegers) {
    // The sign is not part of a group, so -123 gets no comma after the minus. INT_MIN has no
    // positive counterpart in int, so its sign cannot be removed by negating the int.
    const struct {
        int value;
        const char* want;
    } rows[] = {
        {0, "0"},           {-1234567, "-1,234,567"}, {100, "100"},
        {1000, "1,000"},    {999, "999"},             {1234567, "1,234,567"},
        {-1234, "-1,234"},  {-123, "-123"},           {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Library::NumberFormat(row.value), row.want);
    }
}

TEST(LibraryBaseNumbers, NumberFormatOfText) {
    // Groups are counted from the right, so seven letters in twos leave one alone in front. The
    // characters need not be digits. A leading sign is set aside and does not count towards a
    // group.
    const struct {
        const char* text;
        int unit;
        const char* want;
    } rows[] = {
        {"1234567", 3, "1,234,567"},
        {"123", 3, "123"},
        {"-123", 3, "-123"},   // the sign stays outside the groups
        {"-1234", 3, "-1,234"},
        {"+1234", 3, "+1,234"},
        {"-", 3, "-"},
        {"abcdefg", 2, "a,bc,de,fg"},
        {"123", 1, "1,2,3"},
        {"123456", 3, "123,456"},
        {"", 3, ""},
        {"1234", 0, "1234"},   // no grouping below one character
        {"1234", -2, "1234"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " by " << row.unit);
        EXPECT_EQ(Library::NumberFormat(std::string(row.text), row.unit), row.want);
    }
    // The group size is 3 when none is given.
    EXPECT_EQ(Library::NumberFormat(std::string("9876543")), "9,876,543");
}

TEST(LibraryBaseNumbers, NumberFormatOfAnyValueUsesItsText) {
    // An empty Var has empty text, so the result is empty and not "0".
    EXPECT_EQ(Library::NumberFormat(Var()), "");
    EXPECT_EQ(Library::NumberFormat(Var::Box(1234567)), "1,234,567");
    EXPECT_EQ(Library::NumberFormat(Var::Box("-1234")), "-1,234");
}

TEST(LibraryBaseNumbers, NumberFormatOfFloats) {
    // Small values show two decimals, which disappear when they round to zero: 1.999 gives "2",
    // and -0.001 gives "0" without a sign. Larger ones lose the fraction without rounding, so
    // 150.75 gives "150". 0.125 and 0.375 are exact in binary and so are real ties. NaN and
    // infinity have no int value and are set to 0 and INT_MAX.
    const struct {
        float value;
        const char* want;
    } rows[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1234.56f, "1,234"},
        {-1234.5f, "-1,234"},
        {150.75f, "150"},
        {12.0f, "12"},
        {12.5f, "12.50"},
        {12.05f, "12.05"},
        {-12.34f, "-12.34"},
        {-0.5f, "-0.50"},
        {0.001f, "0"},
        {-0.001f, "0"},
        {1.999f, "2"},
        {99.999f, "100"},
        {0.125f, "0.12"},   // half to even
        {0.375f, "0.38"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
        {std::numeric_limits<float>::infinity(), "2,147,483,647"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Library::NumberFormat(row.value), row.want);
    }
}

TEST(LibraryBaseNumbers, LetterWordZeroFills) {
    // The length includes the sign, and zeros go between sign and digits: -5 to 3 gives "-05",
    // while to 2 there is no room for a zero. Longer text is kept whole, and a negative length
    // adds nothing.
    const struct {
        const char* text;
        int length;
        const char* want;
    } textRows[] = {
        {"7", 2, "07"}, {"123", 2, "123"}, {"", 3, "000"}, {"ab", 4, "00ab"}, {"-5", 3, "-05"}, {"x", -1, "x"},
    };
    for (const auto& row : textRows) {
        SCOPED_TRACE(testing::Message() << row.text << " to " << row.length);
        EXPECT_EQ(Library::LetterWord(std::string(row.text), row.length), row.want);
    }
    const struct {
        int value, length;
        const char* want;
    } intRows[] = {
        {5, 3, "005"},   {1234, 3, "1234"}, {7, 2, "07"},    {123, 2, "123"},   {0, 0, "0"},
        {0, 2, "00"},    {-5, 3, "-05"},    {-5, 2, "-5"},   {-123, 2, "-123"}, {-7, 5, "-0007"},
        {5, -4, "5"},
    };
    for (const auto& row : intRows) {
        SCOPED_TRACE(testing::Message() << row.value << " to " << row.length);
        EXPECT_EQ(Library::LetterWord(row.value, row.length), row.want);
    }
    // Floats are first rounded down and not towards zero: -0.5 becomes -1 and then "-01". 59.99
    // stays 59, so a seconds display does not show 60 early.
    const struct {
        float value;
        int length;
        const char* want;
    } floatRows[] = {
        {9.7f, 2, "09"}, {3.0f, 1, "3"}, {-0.5f, 3, "-01"}, {59.99f, 2, "59"},
    };
    for (const auto& row : floatRows) {
        SCOPED_TRACE(testing::Message() << row.value << " to " << row.length);
        EXPECT_EQ(Library::LetterWord(row.value, row.length), row.want);
    }
}

// Colours.

TEST(LibraryBaseNumbers, ColorFromBytesAndAlpha) {
    ExpectColor(Library::Color(255, 128, 0), {1.0f, 128.0f / 255.0f, 0.0f, 1.0f});
    // Bytes are divided by 255, so 51 gives 0.2, while alpha is already on the scale from 0 to 1.
    ExpectColor(Library::Color(51, 102, 204, 0.5f), {0.2f, 0.4f, 0.8f, 0.5f});

    const ::Color base{0.1f, 0.2f, 0.3f, 1.0f};
    ExpectColor(Library::Color(base, 0.25f), {0.1f, 0.2f, 0.3f, 0.25f});
    ExpectColor(Library::Color(base, 0.0f), {0.1f, 0.2f, 0.3f, 0.0f});
    // An alpha below 0 ends at 0, and the colour of the base is kept.
    ExpectColor(Library::Color(base, -2.0f), {0.1f, 0.2f, 0.3f, 0.0f});
}

TEST(LibraryBaseNumbers, ColorFromHexText) {
    constexpr float half = 128.0f / 255.0f;
    // Digits are read in pairs, and a channel without a full pair is 0: "FF8" has red only. "F"
    // gives black with the requested alpha, but empty text gives alpha 0 whatever was requested. A
    // leading "#" moves the pairs: "#FF800" splits into "#F" = 15, "F8" = 248 and "00".
    const struct {
        const char* text;
        float a;
        ::Color want;
    } rows[] = {
        {"FF8000", 1.0f, {1.0f, half, 0.0f, 1.0f}},
        {"ff8000", 1.0f, {0.0f, half, 0.0f, 1.0f}},   // lower case counts as 0
        {"FF80", 1.0f, {1.0f, half, 0.0f, 1.0f}},
        {"FF8", 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
        {"FF8000", 0.25f, {1.0f, half, 0.0f, 0.25f}},
        {"F", 0.5f, {0.0f, 0.0f, 0.0f, 0.5f}},
        {"", 1.0f, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"#FF800", 1.0f, {15.0f / 255.0f, 248.0f / 255.0f, 0.0f, 1.0f}},   // "#" reads as 0
        {"0A141EFF", 1.0f, {10.0f / 255.0f, 20.0f / 255.0f, 30.0f / 255.0f, 1.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ExpectColor(Library::Color(std::string(row.text), row.a), row.want);
    }
    ExpectColor(Library::Color("00FF00"), {0.0f, 1.0f, 0.0f, 1.0f});
}

TEST(LibraryBaseNumbers, HexDigits) {
    // A character that is not an upper-case hex digit counts as 0, so "fF" is 0 * 16 + 15 = 15.
    // HexToDecByte reads a single digit only and answers 0 for longer text, even for "0F".
    const struct {
        const char* text;
        int dec, byte;
    } rows[] = {
        {"", 0, 0},      {"0", 0, 0},     {"9", 9, 9},    {"A", 10, 10},   {"F", 15, 15},  {"G", 0, 0},
        {"a", 0, 0},     {"FF", 255, 0},  {"1F", 31, 0},  {"0F", 15, 0},   {"FFFF", 255, 0}, {"fF", 15, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Library::HexToDec(row.text), row.dec);
        EXPECT_EQ(Library::HexToDecByte(row.text), row.byte);
    }

    // DecToHex fills up to two digits and gives "00" for -1. DecToHexByte covers one digit, 0 to
    // 15, and answers "0" for the larger and negative values here.
    const struct {
        int value;
        const char* hex;
        const char* byte;
    } decRows[] = {
        {255, "FF", "0"}, {16, "10", "0"}, {0, "00", "0"}, {10, "0A", "A"}, {171, "AB", "0"},
        {9, "09", "9"},   {15, "0F", "F"}, {-1, "00", "0"},
    };
    for (const auto& row : decRows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Library::DecToHex(row.value), row.hex);
        EXPECT_EQ(Library::DecToHexByte(row.value), row.byte);
    }
    for (int value = 0; value <= 255; ++value) EXPECT_EQ(Library::HexToDec(Library::DecToHex(value)), value);
}

// Angles.

TEST(LibraryBaseNumbers, AnglesOfVectors) {
    // Angles run from the positive x axis through positive y and stay from 0 up to but not
    // including 2 pi, so (0, -1) gives 3 pi / 2. For (1, -1e-10) adding 2 pi to the tiny negative
    // angle would round to 2 pi itself, so it must end at 0. Squaring 1e30 overflows a float, so
    // the large row fails if the length is computed that way.
    const struct {
        float x, y, want;
    } rows[] = {
        {1.0f, 0.0f, 0.0f},           {0.0f, 1.0f, pi / 2.0f},    {-1.0f, 0.0f, pi},
        {0.0f, -1.0f, 3.0f * pi / 2.0f}, {1.0f, 1.0f, pi / 4.0f},  {-2.0f, -2.0f, 5.0f * pi / 4.0f},
        {0.0f, 0.0f, 0.0f},           {1e30f, 1e30f, pi / 4.0f},  {1.0f, -1e-10f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "(" << row.x << ", " << row.y << ")");
        const float pair = Library::GetAngle(row.x, row.y);
        EXPECT_NEAR(pair, row.want, 1e-5f);
        EXPECT_GE(pair, 0.0f);
        EXPECT_LT(pair, 2.0f * pi);
        EXPECT_FLOAT_EQ(Library::GetAngle(Vector2(row.x, row.y)), pair);
    }
}

TEST(LibraryBaseNumbers, AngleBetweenPointsCountsYDownward) {
    // With y growing downward, as on a screen, the step from (0, 0) to (1, 1) goes right and down,
    // which is 7 pi / 4 and not pi / 4. Equal points have no direction and give 0.
    const struct {
        float x1, y1, x2, y2, want;
    } rows[] = {
        {0.0f, 0.0f, 1.0f, 1.0f, 7.0f * pi / 4.0f},
        {0.0f, 0.0f, 1.0f, -1.0f, pi / 4.0f},
        {2.0f, 3.0f, 2.0f, 3.0f, 0.0f},
        {5.0f, 5.0f, 4.0f, 5.0f, pi},
        {1.0f, 1.0f, 1.0f, 0.0f, pi / 2.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x1 << "," << row.y1 << " to " << row.x2 << "," << row.y2);
        EXPECT_NEAR(Library::GetAngle(row.x1, row.y1, row.x2, row.y2), row.want, 1e-5f);
    }
}

// Files and paths.

TEST(LibraryBaseNumbers, PathParts) {
    // Both kinds of slash separate folders. Ext lowers the case and drops what follows "?", while
    // GetFileNameExt keeps both. Ext and RemoveExt look for the last dot in the whole path, so a
    // dot in a folder name counts: "a.b/c" gives "b/c" and "a". With no dot at all, Ext answers
    // the whole path in lower case and RemoveExt answers nothing. GetFileName keeps a dot at the
    // very end, but RemoveExt drops it.
    const struct {
        const char* path;
        const char* ext;
        const char* nameExt;
        const char* name;
        const char* folder;
        const char* removed;
    } rows[] = {
        {"a/b.PNG?x=1", "png", "b.PNG?x=1", "b", "a/", "a/b"},
        {"a\\b.txt", "txt", "b.txt", "b", "a\\", "a\\b"},
        {"a/b.txt", "txt", "b.txt", "b", "a/", "a/b"},
        {"/x/y/z.tar.GZ", "gz", "z.tar.GZ", "z.tar", "/x/y/", "/x/y/z.tar"},
        {"README", "readme", "README", "README", "", ""},
        {"a/b.", "", "b.", "b.", "a/", "a/b"},
        {".txt", "txt", ".txt", "", "", ""},
        {"a.b/c", "b/c", "c", "c", "a.b/", "a"},
        {"a/", "a/", "", "", "a/", ""},
        {"", "", "", "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(Library::Ext(row.path), row.ext);
        EXPECT_EQ(Library::GetFileNameExt(row.path), row.nameExt);
        EXPECT_EQ(Library::GetFileName(row.path), row.name);
        EXPECT_EQ(Library::GetPath(row.path), row.folder);
        EXPECT_EQ(Library::RemoveExt(row.path), row.removed);
    }
}

class LibraryBaseNumbersFiles : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be an array of its own
        // and not a pointer to a literal.
        char pattern[] = "/tmp/librarybase-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // The working folder belongs to the whole process and must be noted before it is changed.
        // Relative paths in these tests then stay inside the temporary folder.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted. The error code keeps a failed
        // removal from throwing during teardown.
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::filesystem::path root;
    std::filesystem::path previous;
};

TEST_F(LibraryBaseNumbersFiles, IsFileOnlyForExistingFiles) {
    // The temporary stream closes at the end of the statement, so the file exists for the checks
    // below.
    std::ofstream(root / "note.txt") << "x";
    EXPECT_TRUE(Library::IsFile((root / "note.txt").string()));
    EXPECT_TRUE(Library::IsFile("note.txt"));
    EXPECT_FALSE(Library::IsFile(root.string()));
    EXPECT_FALSE(Library::IsFile((root / "missing.txt").string()));
    EXPECT_FALSE(Library::IsFile(""));
}

TEST_F(LibraryBaseNumbersFiles, CreateDirectoryMakesEveryFolderAlongThePath) {
    Library::CreateDirectory("file://one\\two/three");
    EXPECT_TRUE(std::filesystem::is_directory(root / "one/two/three"));

    // The path is walked part by part and not shortened first: x is created before ".." leads back
    // out of it, so both x and w exist.
    Library::CreateDirectory("x/../w/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "x"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "w"));

    // Empty leading parts are skipped, so the walk starts at the first name.
    Library::CreateDirectory("//p/q");
    EXPECT_TRUE(std::filesystem::is_directory(root / "p/q"));

    Library::CreateDirectory("one/two");   // already there
    Library::CreateDirectory("");
    EXPECT_TRUE(std::filesystem::is_directory(root / "one/two/three"));
}

TEST_F(LibraryBaseNumbersFiles, CreateDirectoryLogsAFolderItCannotMake) {
    // A plain file stands where a folder is needed, so nothing can be created below it, whatever
    // rights the user running the test has.
    std::ofstream(root / "blocker") << "x";
    LogCapture log;
    Library::CreateDirectory("blocker/inner");
    EXPECT_FALSE(std::filesystem::exists(root / "blocker/inner"));
    // The failure must not throw; it leaves one log line that names the folder.
    EXPECT_EQ(log.Count("blocker/inner"), 1);
}
