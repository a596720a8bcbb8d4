/*
 * Holds JsonReader to the behaviour of nlohmann::json by giving both the same texts. Most tests
 * are tables of rows passed to ExpectAsTheLibrary, which compares acceptance first and then the
 * values read. The content files on disk go through the same helper, with the library's verdict as
 * the expected one. The nesting limit and the count of bytes used are checked directly against
 * expected values, since they are answers of the reader alone.
 */
#include "platform/content/JsonReader.h"

#include "platform/content/TextFiles.h"
#include "platform/testing/StrictJson.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// name is a borrowed pointer, so the characters it points to must outlive the row. Literals do;
// names built at run time need an owner that stays put.
struct Row {
    const char* name;
    std::string text;
    bool accepted;
};

// Reads each row with the reader and with the JSON library: both must accept or refuse
// it as the row says, and read the same value down to each number's kind.
void ExpectAsTheLibrary(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With the last argument false the library returns a discarded value for bad text instead
        // of throwing.
        const nlohmann::json expected = nlohmann::json::parse(row.text, nullptr, false);
        // Starts as a string so that a refusing reader has to reset it: the null check below would
        // pass by itself on a fresh value.
        nlohmann::json read = "left over";
        // The limit of 128 is fixed here, so a row nested deeper would be refused by the reader
        // though the library takes it.
        const bool accepted = JsonReader::Read(row.text, read, 128);
        // Checks the table itself: a failure here means that the row's expectation is wrong,
        // whatever the reader does.
        EXPECT_EQ(!expected.is_discarded(), row.accepted) << "the library itself";
        // A mismatch leaves this helper at once, so the rows after it are not tried.
        ASSERT_EQ(accepted, row.accepted);
        if (!accepted) {
            EXPECT_TRUE(read.is_null());
            continue;
        }
        // The library's own == calls 1 and 1.0 equal, so it would miss a number read as the wrong
        // kind.
        EXPECT_TRUE(StrictJson::Same(read, expected))
            << "read " << StrictJson::Describe(read) << ", the library " << StrictJson::Describe(expected);
    }
}

// The innermost pair is an empty list, so the depth equals the argument: Nested(3) is [[[]]].
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// A whole number is unsigned without a minus and signed with one, and becomes floating when it
// does not fit 64 bits: 18446744073709551615 is the last unsigned, one more is a double. Overflow
// is refused, while underflow reads as zero and keeps its sign.
TEST(JsonReader, NumbersTakeTheLibrarysKindsAndRounding) {
    // The close pairs sit on either side of a rounding border. Half the smallest subnormal lies
    // between 2.4703282292062327e-324 and 2.4703282292062328e-324, so the first reads as zero and
    // the second as 5e-324. The long fraction lies just above the midpoint of two neighbouring
    // doubles; cut to 0.30000000000000001 it would round to the lower one. Exponents count
    // together with the digits: 400 nines overflow alone but fit with e-300.
    ExpectAsTheLibrary({
        {"Zero", "0", true},
        {"NegativeZeroIsASignedWhole", "-0", true},
        {"NegativeZeroWithFractionIsFloating", "-0.0", true},
        {"LargestUnsigned", "18446744073709551615", true},
        {"OnePastUnsignedIsFloating", "18446744073709551616", true},
        {"LowestSigned", "-9223372036854775808", true},
        {"OneBelowSignedIsFloating", "-9223372036854775809", true},
        {"LargestSignedAsUnsigned", "9223372036854775807", true},
        {"HugeWhole", "123456789012345678901234567890", true},
        {"HugeNegativeWhole", "-123456789012345678901234567890", true},
        {"FractionAndExponents", "[1.5, 0.1, 1e2, 1E+2, 1e-2, -2.5E-3, 0e0, 100]", true},
        {"LongFractionRoundsOnce", "0.30000000000000001665334536937734810635447502136230468750001", true},
        {"LargestDouble", "1.7976931348623157e308", true},
        {"PastTheLargestDoubleIsRefused", "1.7976931348623159e308", false},
        {"OverflowIsRefused", "1e400", false},
        {"NegativeOverflowIsRefused", "[-1e400]", false},
        {"HugeExponentOverflows", "1e99999999999999999999", false},
        {"ManyDigitsOverflow", std::string(400, '9'), false},
        {"ManyDigitsWithExponentFit", std::string(400, '9') + "e-300", true},
        {"UnderflowReadsZero", "1e-400", true},
        {"NegativeUnderflowReadsNegativeZero", "-1e-400", true},
        {"HugeNegativeExponentReadsZero", "1e-99999999999999999999", true},
        {"ZeroWithHugeExponent", "0e99999999999999999999", true},
        {"SmallestSubnormal", "5e-324", true},
        {"RoundsUpToSmallestSubnormal", "2.4703282292062328e-324", true},
        {"RoundsDownToZero", "2.4703282292062327e-324", true},
        {"LeadingZerosUnderflow", "0.0000000000000000000000000000000000000001e-300", true},
        {"Subnormal", "1e-320", true},
        {"LeadingZero", "01", false},
        {"NegativeLeadingZero", "-01", false},
        {"BareMinus", "-", false},
        {"Plus", "+1", false},
        {"NoFractionDigits", "1.", false},
        {"NoWholeDigits", ".5", false},
        {"NoExponentDigits", "1e", false},
        {"SignedExponentWithoutDigits", "[1e+]", false},
        {"NotANumber", "NaN", false},
        {"Infinity", "-Infinity", false},
        {"Hexadecimal", "0x10", false},
    });
}

TEST(JsonReader, StringsTakeEveryEscapeAndOnlyPairedSurrogates) {
    // The s suffix on the raw NUL row keeps its full length; built from a plain literal, the
    // string would end at the NUL and test an unclosed string instead.
    ExpectAsTheLibrary({
        {"Plain", R"("Bravo 7, go")", true},
        {"Empty", R"("")", true},
        {"ShortEscapes", R"("\" \\ \/ \b \f \n \r \t")", true},
        {"UnicodeEscapes", R"("\u0041\u00e9\u20AC\uFFFF")", true},
        {"EscapedNul", R"("a\u0000b")", true},
        {"SurrogatePair", R"("\ud83d\ude00")", true},
        {"LoneHighSurrogate", R"("\ud800")", false},
        {"HighSurrogateThenLetter", R"("\ud800x")", false},
        {"HighSurrogateThenOtherEscape", R"("\ud800\u0041")", false},
        {"HighSurrogateThenNewline", R"("\ud800\n")", false},
        {"TwoHighSurrogates", R"("\ud800\ud800")", false},
        {"LoneLowSurrogate", R"("\udc00")", false},
        {"ShortUnicodeEscape", R"("\u12")", false},
        {"BadHexDigit", R"("\u12g4")", false},
        {"UnknownEscape", R"("\x41")", false},
        {"CapitalU", R"("\U0041")", false},
        {"EscapeAtTheEnd", "\"\\", false},
        {"Unclosed", R"("abc)", false},
        {"RawTab", "\"a\tb\"", false},
        {"RawNewline", "\"a\nb\"", false},
        {"RawNul", "\"a\0b\""s, false},
        {"UnitSeparator", "\"\x1f\"", false},
        {"Delete", "\"\x7f\"", true},
        {"EscapedKey", R"({"\u0041\n": 1})", true},
    });
}

// The rows pair the last refused sequence with the first accepted one, or the reverse. E0 9F BF
// would encode U+07FF, which fits in two bytes, so three-byte forms start at E0 A0 80. ED 9F BF is
// the last code point before the surrogates, and F4 8F BF BF is U+10FFFF, the highest there is.
TEST(JsonReader, StringsTakeWellFormedUtf8Only) {
    ExpectAsTheLibrary({
        {"TwoBytes", "\"\xC3\xA9\"", true},
        {"ThreeBytes", "\"\xE2\x82\xAC\"", true},
        {"FourBytes", "\"\xF0\x9F\x98\x80\"", true},
        {"Hangul", "\"\xEC\xA0\x80\xEA\xB2\xA9\"", true},
        {"LastCodePoint", "\"\xF4\x8F\xBF\xBF\"", true},
        {"PastTheLastCodePoint", "\"\xF4\x90\x80\x80\"", false},
        {"OverlongTwoBytes", "\"\xC0\x80\"", false},
        {"OverlongC1", "\"\xC1\xBF\"", false},
        {"OverlongThreeBytes", "\"\xE0\x9F\xBF\"", false},
        {"SmallestThreeBytes", "\"\xE0\xA0\x80\"", true},
        {"OverlongFourBytes", "\"\xF0\x8F\xBF\xBF\"", false},
        {"SmallestFourBytes", "\"\xF0\x90\x80\x80\"", true},
        {"EncodedSurrogate", "\"\xED\xA0\x80\"", false},
        {"BelowTheSurrogates", "\"\xED\x9F\xBF\"", true},
        {"LoneContinuation", "\"\x80\"", false},
        {"CutShort", "\"\xE2\x82\"", false},
        {"CutByTheEnd", "\"\xE2\x82", false},
        {"NeverALead", "\"\xFF\"", false},
        {"F5Lead", "\"\xF5\x80\x80\x80\"", false},
        {"OutsideAString", "[\xC3\xA9]", false},
        {"InAKey", "{\"\xC3\xA9t\xC3\xA9\": \"\xE2\x82\xAC\"}", true},
        {"BadInAKey", "{\"\xC3\": 1}", false},
    });
}

// A byte order mark is skipped only as the very first bytes, and only once. A NUL counts as the
// end of the text: after a complete value the rest is ignored, but inside a list or a literal it
// leaves the document unfinished.
TEST(JsonReader, DocumentsAreOneValueBetweenTheFourSpaces) {
    // Some literals are split before a digit because a hex escape takes every hex digit that
    // follows: \xBF and 1 written together would be read as one escape.
    ExpectAsTheLibrary({
        {"Literals", "[true, false, null]", true},
        {"CutLiteral", "tru", false},
        {"LongLiteral", "nulll", false},
        {"CapitalLiteral", "True", false},
        {"Empty", "", false},
        {"OnlySpace", " \t\r\n", false},
        {"FourSpaces", " \t\r\n{ \t\r\n\"a\" \t\r\n: \t\r\n[ \t\r\n1 \t\r\n, \t\r\n2 \t\r\n] \t\r\n} \t\r\n", true},
        {"VerticalTab", "\v1", false},
        {"FormFeed", "1\f", false},
        {"NonBreakingSpace", "\xC2\xA0" "1", false},
        {"ByteOrderMark", "\xEF\xBB\xBF{\"a\": 1}", true},
        {"ByteOrderMarkAlone", "\xEF\xBB\xBF", false},
        {"ByteOrderMarkAfterSpace", " \xEF\xBB\xBF" "1", false},
        {"TwoByteOrderMarks", "\xEF\xBB\xBF\xEF\xBB\xBF" "1", false},
        {"CutByteOrderMark", "\xEF\xBB" "1", false},
        {"TwoValues", "1 2", false},
        {"TrailingBracket", "{}}", false},
        {"TrailingComma", "[1,]", false},
        {"TrailingCommaInObject", R"({"a": 1,})", false},
        {"LeadingComma", "[,1]", false},
        {"MissingComma", "[1 2]", false},
        {"MissingColon", R"({"a" 1})", false},
        {"NumberKey", "{1: 1}", false},
        {"Unclosed", R"({"a": [1, 2)", false},
        {"WrongCloser", "[1}", false},
        {"Comment", "/* note */ 1", false},
        {"SingleQuotes", "['a']", false},
        {"EmptyContainers", R"([{}, [], {"a": {}}])", true},
        {"ScalarDocument", R"("alone")", true},
        {"NulEndsTheText", "{\"a\": 1}\0 trailing {["s, true},
        {"NulAfterSpace", "1 \0 2"s, true},
        {"NulAlone", "\0"s, false},
        {"NulInsideAList", "[1\0]"s, false},
        {"NulAfterACommaInAList", "[1,\0]"s, false},
        {"NulInsideALiteral", "tr\0ue"s, false},
        {"NulAfterByteOrderMark", "\xEF\xBB\xBF\0"s, false},
    });
}

// The later value replaces the earlier one whole, even when its kind differs, and nothing is
// merged: the nested row ends as {"o": {"k": {"k": null}}}. A broken second value refuses the
// document rather than falling back to the first.
TEST(JsonReader, AKeyGivenTwiceKeepsItsLastValue) {
    ExpectAsTheLibrary({
        {"Numbers", R"({"a": 1, "b": 2, "a": 3})", true},
        {"ObjectReplacedByList", R"({"a": {"b": 1}, "a": [2]})", true},
        {"ListReplacedByString", R"({"a": [1, 2], "a": "x"})", true},
        {"Nested", R"({"o": {"k": 1, "k": {"k": 2, "k": null}}})", true},
        {"BadSecondValueRefusesAll", R"({"a": 1, "a": [})", false},
    });
}

// Every content file of the game and of the tests' fixtures: the documents the reader
// is for, as one long differential case.
TEST(JsonReader, EveryContentFileReadsAsTheLibraryReadsIt) {
    std::vector<Row> rows;
    std::vector<std::string> names;
    for (const char* root : {SNIPER_SOURCE_ASSETS, SNIPER_TEST_CONTENT}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string text;
            ASSERT_TRUE(TextFiles::Read(entry.path().string(), text));
            names.push_back(entry.path().string());
            // Taken from the library, so the helper's check of the library holds by construction
            // here and the reader's result is what is tested. It must be worked out before text is
            // moved from.
            const bool accepted = !nlohmann::json::parse(text, nullptr, false).is_discarded();
            // The name stays null for now: names may still reallocate as it grows, which could
            // leave pointers into its strings dangling.
            rows.push_back({nullptr, std::move(text), accepted});
        }
    }
    // With too few files found, the comparison would pass while covering next to nothing.
    ASSERT_GT(rows.size(), 100u) << "the content folders were found";
    // names no longer grows, so these pointers stay valid through the call below.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].name = names[i].c_str();
    ExpectAsTheLibrary(rows);
}

// Each list and each object counts as one level and a scalar as none, so limit 0 still reads 7 but
// refuses []. The object, list and object of {"a": [{"b": 1}]} make three levels, one past a limit
// of 2.
TEST(JsonReader, ReadsToTheDepthLimitAndStopsOneLevelPast) {
    struct DepthRow {
        const char* name;
        std::string text;
        int limit;
        bool accepted;
    };
    std::string objects;  // 64 objects each holding a list: 128 levels
    for (int i = 0; i < 64; ++i) objects += R"({"a": [)";
    objects += "1";
    for (int i = 0; i < 64; ++i) objects += "]}";
    const DepthRow rows[] = {
        {"ListsAtTheLimit", Nested(128), 128, true},
        {"ListsOnePast", Nested(129), 128, false},
        {"ObjectsAndListsAtTheLimit", objects, 128, true},
        {"ObjectsAndListsOnePast", "[" + objects + "]", 128, false},
        {"ALowerLimit", Nested(3), 3, true},
        {"OnePastALowerLimit", R"({"a": [{"b": 1}]})", 2, false},
        {"ScalarsAtLimitZero", "7", 0, true},
        {"AListPastLimitZero", "[]", 0, false},
        {"FarTooDeep", std::string(1000000, '['), 128, false},
    };
    for (const DepthRow& row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::json read;
        EXPECT_EQ(JsonReader::Read(row.text, read, row.limit), row.accepted);
        if (row.accepted) {
            // This form of parse throws on bad text, which is fine as only accepted rows get here.
            EXPECT_TRUE(StrictJson::Same(read, nlohmann::json::parse(row.text)));
        }
    }
}

// The count covers everything up to the NUL, so it is also the index at which the unread rest
// begins.
TEST(JsonReader, TellsWhereANulEndedTheDocument) {
    const std::string text = "\xEF\xBB\xBF[1] \0 [[["s;
    nlohmann::json read;
    size_t used = 0;
    ASSERT_TRUE(JsonReader::Read(text, read, 128, &used));
    // Three bytes of mark, three of list and one space make 7; the brackets after the NUL are
    // neither counted nor refused.
    EXPECT_EQ(used, 7u) << "the mark, the list and the space";
    ASSERT_TRUE(JsonReader::Read("[1] ", read, 128, &used));
    // Without a NUL the count is the whole length, trailing space included.
    EXPECT_EQ(used, 4u);
}

}  // namespace
