/*
 * Checks the XML helper at three levels: parsing text, reading and writing typed values on nodes,
 * and loading and saving files. Text goes through LoadXml into a document whose nodes the getters
 * read. Text getters answer an empty optional for something absent, while number getters answer 0,
 * and log captures tell a silent 0 from a reported one. The file tests follow one path: Encode
 * turns name.xml into a scrambled name.data, and Load reads the first or falls back to the second.
 */
#include "framework/data/CXml.h"

#include "platform/content/TextAsset.h"
#include "platform/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Start of the number reader's log line; the refused text follows it.
constexpr const char* notInteger = "정수가 아닙니다. : ";

// The root element of a document parsed from text (the document is kept alive).
struct Parsed {
    explicit Parsed(const std::string& text) : document(CXml::LoadXml(text)) {}
    // A failed parse leaves the document null. An empty node is answered then, which the getters
    // accept.
    [[nodiscard]] pugi::xml_node root() const { return document ? document->document_element() : pugi::xml_node(); }
    XmlDocument document;
};

// Keeps absent and empty apart: an absent text shows as <null>, an empty one as an empty string.
std::string ValueOr(const std::optional<std::string>& text, const std::string& none = "<null>") {
    return text ? *text : none;
}

// A fresh folder for file cases, removed afterwards.
class CXmlFiles : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("cxml-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was cut short may have left files under the same name, and both Load
        // and Save depend on which files exist.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // Binary mode here and in Read keeps the bytes as they are, which scrambled copies and the
    // byte-order mark need. The temporary stream closes at the end of the statement, so the file
    // is complete when the call returns.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
    LogCapture log;
};

struct IntCase {
    const char* name;
    const char* xml;
    int want;
    bool logs;
};
// A result of 0 arises in two ways. "12.5" and "99999999999", which is above 2147483647, are
// refused and logged; empty or absent text answers 0 silently. Blanks around the number are
// allowed.
const IntCase intCases[] = {
    {"Integer", "<a><price>120</price></a>", 120, false},
    {"Signed", "<a><price>-3</price></a>", -3, false},
    {"Blanks", "<a><price> 42 </price></a>", 42, false},
    {"Decimal", "<a><price>12.5</price></a>", 0, true},
    {"BeyondInt", "<a><price>99999999999</price></a>", 0, true},
    {"Empty", "<a><price></price></a>", 0, false},
    {"Absent", "<a><cost>5</cost></a>", 0, false},
};

TEST(CXml, ChildIntReadsIntegersAndLogsOtherText) {
    for (const IntCase& row : intCases) {
        SCOPED_TRACE(row.name);
        // A new capture for each row, so that a message from one row cannot satisfy the next.
        LogCapture log;
        const Parsed parsed(row.xml);
        EXPECT_EQ(CXml::GetChildInt(parsed.root(), "price"), row.want);
        EXPECT_EQ(log.Contains(notInteger), row.logs);
    }
    LogCapture log;
    const Parsed parsed("<a><price>12.5</price></a>");
    EXPECT_EQ(CXml::GetChildULong(parsed.root(), "price"), 0u);
    // The message ends with the refused text, so the bad value can be found in the data.
    EXPECT_TRUE(log.Contains(std::string(notInteger) + "12.5"));
    EXPECT_EQ(CXml::GetChildInt(parsed.root(), ""), 0);
    EXPECT_EQ(CXml::GetChildInt(pugi::xml_node(), "price"), 0);
}

TEST(CXml, TextGettersAnswerNullForMissingNodesAndJoinInnerText) {
    const Parsed parsed(R"(<a kind="k"><b>x<c>y</c></b><d flag="z"/><e></e></a>)");
    const pugi::xml_node a = parsed.root();
    // The text of b is its own "x" followed by the "y" of the nested c.
    EXPECT_EQ(ValueOr(CXml::GetChildValue(a, "b")), "xy");
    EXPECT_EQ(ValueOr(CXml::GetChildValue(a, "e")), "") << "present but empty is not null";
    EXPECT_EQ(ValueOr(CXml::GetChildValue(a, "missing")), "<null>");
    EXPECT_EQ(ValueOr(CXml::GetChildValue(a, "")), "<null>");
    EXPECT_EQ(ValueOr(CXml::GetChildValue(pugi::xml_node(), "b")), "<null>");
    // Joins the text of all descendants. The attributes and the empty d and e add nothing, so the
    // result is again "xy".
    EXPECT_EQ(ValueOr(CXml::GetValue(a)), "xy");
    EXPECT_EQ(ValueOr(CXml::GetValue(pugi::xml_node())), "<null>");
    EXPECT_EQ(ValueOr(CXml::GetAttributesValue(a, "kind")), "k");
    EXPECT_EQ(ValueOr(CXml::GetAttributesValue(a, "other")), "<null>");
    EXPECT_EQ(ValueOr(CXml::GetAttributesValue(a.child("b"), "kind")), "<null>") << "a node without attributes";
    EXPECT_EQ(ValueOr(CXml::GetChildAttributesValue(a, "d", "flag")), "z");
    EXPECT_EQ(ValueOr(CXml::GetChildAttributesValue(a, "missing", "flag")), "<null>");

    LogCapture log;
    // The name is taken as a node path, so it can be malformed. That must end in a log line and a
    // null answer and not stop the caller.
    EXPECT_EQ(ValueOr(CXml::GetChildValue(a, "b[[")), "<null>") << "a broken path selects nothing";
    EXPECT_TRUE(log.Contains("CXml: [b[[] is not a node path"));
}

TEST(CXml, FlagsAndAttributeNumbers) {
    struct Row {
        const char* value;
        bool attribute;
        bool child;
    };
    // Attributes accept "True", "TRUE", "true" and "1", but a child accepts only "True", the
    // spelling WriteNodeValue produces. A child holding "true" or "1" therefore reads as false.
    const Row rows[] = {{"True", true, true},  {"TRUE", true, false}, {"true", true, false},
                        {"1", true, false},    {"yes", false, false}, {"", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        const Parsed parsed(std::string("<a on=\"") + row.value + "\"><on>" + row.value + "</on></a>");
        EXPECT_EQ(CXml::GetAttributesValueBoolean(parsed.root(), "on"), row.attribute);
        EXPECT_EQ(CXml::GetChildBoolean(parsed.root(), "on"), row.child);
    }
    const Parsed parsed(R"(<a n="7" neg="-7" f="2.5" bad="-" big="4294967295"><f>1e2</f><l>-9000000000</l></a>)");
    const pugi::xml_node a = parsed.root();
    EXPECT_FALSE(CXml::GetAttributesValueBoolean(a, "missing"));
    EXPECT_EQ(CXml::GetAttributesValueInt(a, "n"), 7);
    // "2.5" is refused as an integer, not cut to 2.
    EXPECT_EQ(CXml::GetAttributesValueInt(a, "f"), 0);
    // A negative text gives 0 instead of wrapping to 4294967289. The next line shows that the
    // unsigned getter also refuses values above 2147483647, although 32 unsigned bits could hold
    // them.
    EXPECT_EQ(CXml::GetAttributesValueUInt(a, "neg"), 0u);
    EXPECT_EQ(CXml::GetAttributesValueUInt(a, "big"), 0u) << "only 32-bit signed texts pass";
    EXPECT_EQ(CXml::GetAttributesValueLong(a, "neg"), -7);
    EXPECT_FLOAT_EQ(CXml::GetAttributesValueFloat(a, "f"), 2.5f);
    EXPECT_FLOAT_EQ(CXml::GetAttributesValueFloat(a, "bad"), 0.0f);
    // Reads the child f, not the attribute of that name. Exponents are accepted for floats: 1e2 is
    // 100.
    EXPECT_FLOAT_EQ(CXml::GetChildFloat(a, "f"), 100.0f);
    // Outside the 32-bit range, so this passes only if the text is read as a 64-bit number.
    EXPECT_EQ(CXml::GetChildLong(a, "l"), -9000000000LL);
}

TEST(CXml, ConvertersReadVectorsRotationsAndColours) {
    struct VectorRow {
        const char* text;
        Vector3 want;
    };
    // Blanks, commas or both together separate the parts. Parts not given are 0, and two commas in
    // a row enclose an empty part, so "1,,3" puts 3 into z and not into y. Text that is no number
    // counts as 0.
    const VectorRow vectors[] = {{"1 2 3", {1, 2, 3}}, {"1,2,3", {1, 2, 3}}, {"1, 2, 3", {1, 2, 3}},
                                 {"4", {4, 0, 0}},     {"1,,3", {1, 0, 3}},  {"a b c", {0, 0, 0}},
                                 {"", {0, 0, 0}}};
    for (const VectorRow& row : vectors) {
        SCOPED_TRACE(row.text);
        const Vector3 got = CXml::convertVector3(row.text);
        EXPECT_FLOAT_EQ(got.x, row.want.x);
        EXPECT_FLOAT_EQ(got.y, row.want.y);
        EXPECT_FLOAT_EQ(got.z, row.want.z);
    }

    struct QuaternionRow {
        const char* text;
        float x, y, z, w;
    };
    // Brackets are ignored and the parts are read as x, y, z, w. A part not given stays 0, also w,
    // so "(0.5, 0.5)" has w = 0. A sign or point without digits counts as 0 too.
    const QuaternionRow rotations[] = {{"(0, 0, 0, 1)", 0, 0, 0, 1}, {"(0.5, 0.5)", 0.5f, 0.5f, 0, 0},
                                       {"1,-,x,.", 1, 0, 0, 0}};
    for (const QuaternionRow& row : rotations) {
        SCOPED_TRACE(row.text);
        const Quaternion got = CXml::convertQuaternion(row.text);
        EXPECT_FLOAT_EQ(got.x, row.x);
        EXPECT_FLOAT_EQ(got.y, row.y);
        EXPECT_FLOAT_EQ(got.z, row.z);
        EXPECT_FLOAT_EQ(got.w, row.w);
    }

    struct ColorRow {
        const char* text;
        Color want;
    };
    // Red, green and blue run from 0 to 255: 128 becomes 128 / 255. Fractions are lost, so 0.5
    // gives 0 and not 0.00196. Alpha runs from 0 to 1 instead: 0.5 is kept, 255 ends at 1, and it
    // is 1 when not given. Empty text gives opaque white.
    const ColorRow colours[] = {{"255 128 0", {1, 128 / 255.0f, 0, 1}}, {"255,0,0,0.5", {1, 0, 0, 0.5f}},
                                {"0.5 0.5 0.5", {0, 0, 0, 1}},           {"0,0,255,255", {0, 0, 1, 1}},
                                {"", {1, 1, 1, 1}}};
    for (const ColorRow& row : colours) {
        SCOPED_TRACE(row.text);
        const Color got = CXml::convertColor(row.text);
        EXPECT_NEAR(got.r, row.want.r, 1e-5f);
        EXPECT_NEAR(got.g, row.want.g, 1e-5f);
        EXPECT_NEAR(got.b, row.want.b, 1e-5f);
        EXPECT_NEAR(got.a, row.want.a, 1e-5f);
    }

    const Parsed parsed("<a><v>1 2 3</v><q>(0, 1, 0, 0)</q></a>");
    EXPECT_FLOAT_EQ(CXml::GetChildVector(parsed.root(), "v").z, 3.0f);
    EXPECT_FLOAT_EQ(CXml::GetChildQuaternion(parsed.root(), "q").y, 1.0f);
    EXPECT_EQ(CXml::GetChildValueVector(parsed.root(), "none"), Vector3(0.0f));
    // An absent child gives no rotation and not four zeros. This constructor takes w first.
    EXPECT_EQ(CXml::GetChildValueQuaternion(parsed.root(), "none"), Quaternion(1, 0, 0, 0)) << "identity";
}

TEST(CXml, WrittenValuesReadBack) {
    pugi::xml_document document;
    pugi::xml_node row = document.append_child("row");
    CXml::WriteNodeValue(row, "name", std::string("rifle"));
    CXml::WriteNodeValue(row, "position", Vector3(1.0f, 0.5f, -2.0f));
    // The constructor takes w, x, y, z, while the text puts w last: w = 1 and y = 0.25 are written
    // as "0,0.25,0,1", the order convertQuaternion reads.
    CXml::WriteNodeValue(row, "rotation", Quaternion(1.0f, 0.0f, 0.25f, 0.0f));
    CXml::WriteNodeValue(row, "on", true);
    CXml::WriteNodeValue(row, "count", Var::Box(12));
    // The cast selects the overload for text; the null then writes no element.
    CXml::WriteNodeValue(row, "nothing", static_cast<const char*>(nullptr));
    CXml::WriteNodeValue(row, "", true);
    CXml::WriteNodeValue(pugi::xml_node(), "lost", true);

    EXPECT_EQ(ValueOr(CXml::GetChildValue(row, "position")), "1,0.5,-2");
    EXPECT_EQ(ValueOr(CXml::GetChildValue(row, "rotation")), "0,0.25,0,1");
    EXPECT_EQ(ValueOr(CXml::GetChildValue(row, "on")), "True");
    EXPECT_TRUE(CXml::GetChildBoolean(row, "on"));
    EXPECT_EQ(CXml::GetChildInt(row, "count"), 12);
    EXPECT_EQ(CXml::GetChildVector(row, "position"), Vector3(1.0f, 0.5f, -2.0f));
    // Seven of the calls went to row and five left a child. The eighth went to an empty node and
    // had to be harmless.
    EXPECT_EQ(std::distance(row.children().begin(), row.children().end()), 5) << "null text and empty column write nothing";
}

TEST(CXml, MalformedTextAnswersNullWithTheReason) {
    std::string failure;
    EXPECT_EQ(CXml::LoadXml("<a><b></a>", &failure), nullptr);
    EXPECT_FALSE(failure.empty());
    // The reason is optional: without a string to receive it, the answer is still null.
    EXPECT_EQ(CXml::LoadXml(""), nullptr);
    EXPECT_EQ(CXml::Load(static_cast<const TextAsset*>(nullptr)), nullptr);
    // The text starts with the UTF-8 byte-order mark, which must not count as content before the
    // root element.
    const TextAsset resource("Data/Row", "\xEF\xBB\xBF<a>b</a>");
    const XmlDocument fromResource = CXml::Load(&resource);
    ASSERT_NE(fromResource, nullptr);
    EXPECT_EQ(ValueOr(CXml::GetValue(fromResource->document_element())), "b");
}

TEST(CXml, ScramblingTwiceRestoresTheBytes) {
    // Equal bytes throughout, so a difference at one position can come only from the scrambling.
    const std::vector<std::uint8_t> original(3000, 0x41);
    for (const int density : {1, 3, 1024}) {
        SCOPED_TRACE(density);
        std::vector<std::uint8_t> bytes = original;
        CXml::Encode(bytes, density);
        EXPECT_NE(bytes, original);
        // XOR with the same key undoes itself, so a second call with the same density restores the
        // bytes. Byte 0 changes at all three densities, its neighbour only at density 1.
        EXPECT_EQ(bytes[0], 0x41 ^ CXml::scrambleKey);
        EXPECT_EQ(bytes[1], density == 1 ? (0x41 ^ CXml::scrambleKey) : 0x41);
        CXml::Encode(bytes, density);
        EXPECT_EQ(bytes, original);
    }
    std::vector<std::uint8_t> unchanged = original;
    // A density of 0 means no change.
    EXPECT_EQ(CXml::Encode(unchanged, 0), original);

    const std::vector<std::uint8_t> copy = CXml::CopyEncode(original, 7);
    // CopyEncode has its own pattern: of the bytes checked here, 0 and 1024 change and 1023 does
    // not. It is the same for densities 7 and 1, since a copy made with 7 is restored with 1. A
    // negative density changes nothing.
    EXPECT_EQ(copy[0], 0x41 ^ CXml::scrambleKey);
    EXPECT_EQ(copy[1023], 0x41);
    EXPECT_EQ(copy[1024], 0x41 ^ CXml::scrambleKey);
    EXPECT_EQ(CXml::CopyEncode(copy, 1), original);
    EXPECT_EQ(CXml::CopyEncode(original, -1), original);

    std::vector<std::uint8_t> text = {'<', 'a', '/', '>'};
    const std::vector<std::uint8_t> plain = text;
    // Scrambled in place at density 1, which Decode undoes on a copy of its own.
    CXml::Encode(text, 1);
    EXPECT_EQ(ValueOr(CXml::Decode(text)), "<a/>");
    EXPECT_NE(text, plain) << "decoding leaves its input as it was";
    // No bytes give no value, which differs from an empty text.
    EXPECT_FALSE(CXml::Decode(std::vector<std::uint8_t>{}).has_value());
}

TEST(CXml, ScrambledCopyPaths) {
    // An extension is replaced, and a name without one gets ".data" added. An empty path stays
    // empty, so it never turns into a file called ".data".
    const std::pair<const char*, const char*> rows[] = {
        {"dir/name.xml", "dir/name.data"}, {"name.xml", "name.data"}, {"a/b", "a/b.data"}, {"", ""}};
    for (const auto& [path, want] : rows) EXPECT_EQ(CXml::EncodeXmlPath(path), want) << path;
}

TEST_F(CXmlFiles, LoadFallsBackToTheScrambledCopy) {
    Write("table.xml", "<rows><row>1</row></rows>");
    // The path form writes the copy beside the original and, with true, removes the original. Load
    // can then succeed only through the copy.
    CXml::Encode(PathOf("table.xml"), true);
    EXPECT_FALSE(std::filesystem::exists(PathOf("table.xml")));
    ASSERT_TRUE(std::filesystem::exists(PathOf("table.data")));
    // If the bytes were still plain, the load below would not show that they are unscrambled.
    EXPECT_NE(Read("table.data"), "<rows><row>1</row></rows>");

    const XmlDocument document = CXml::Load(PathOf("table.xml"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(CXml::GetChildInt(document->document_element(), "row"), 1);
    EXPECT_EQ(ValueOr(CXml::Decode(PathOf("table.data"))), "<rows><row>1</row></rows>");
    EXPECT_EQ(CXml::Load(PathOf("other.xml")), nullptr) << "neither the file nor a copy";
    // An absent file is an ordinary answer, so not even the failed load of other.xml may log.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(CXmlFiles, LoadLogsBrokenFilesAndCopies) {
    Write("broken.xml", "<rows><row></rows>");
    EXPECT_EQ(CXml::Load(PathOf("broken.xml")), nullptr);
    EXPECT_TRUE(log.Contains("Error loading " + PathOf("broken.xml") + ":\n"));

    Write("scrambled.xml", "<rows>");
    CXml::Encode(PathOf("scrambled.xml"), true);
    EXPECT_EQ(CXml::Load(PathOf("scrambled.xml")), nullptr);
    // The message names the copy that was read and not the path that was asked for.
    EXPECT_TRUE(log.Contains("Error loading " + PathOf("scrambled.data") + ":\n"));
}

TEST_F(CXmlFiles, SaveReplacesOnlyAnExistingFile) {
    const XmlDocument document = CXml::LoadXml("<rows><row>2</row></rows>");
    CXml::Save(PathOf("missing.xml"), document);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing.xml")));

    // The old text is longer than the new one. A write that did not shorten the file would leave
    // its tail behind, which the search for "old" would find.
    Write("kept.xml", "<old>a much longer text than the document written over it</old>");
    CXml::Save(PathOf("kept.xml"), document);
    const std::string saved = Read("kept.xml");
    // rfind from position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with a byte-order mark";
    EXPECT_EQ(saved.find("old"), std::string::npos);
    const XmlDocument loaded = CXml::Load(PathOf("kept.xml"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(CXml::GetChildInt(loaded->document_element(), "row"), 2);
}

}  // namespace

// Readers walk a document recursively, so one nested beyond the limit is refused whole
// with the reason (the probe's case: 100,000 elements deep), and one at the limit reads.
TEST(CXml, DocumentsNestedBeyondTheLimitAreRefusedWithTheReason) {
    // Opens all elements and then closes them, so depth 2 gives "<e><e></e></e>".
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<e>";
        for (int i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    struct Row {
        int depth;
        bool reads;
    };
    // Both sides of the limit are tried, so a limit off by one fails. The deepest case also needs
    // a depth check that does not itself recurse once per level.
    for (const Row row : {Row{1, true}, Row{CXml::maximumDepth, true}, Row{CXml::maximumDepth + 1, false},
                          Row{100000, false}}) {
        SCOPED_TRACE(row.depth);
        std::string failure;
        const XmlDocument document = CXml::LoadXml(nested(row.depth), &failure);
        EXPECT_EQ(document != nullptr, row.reads);
        EXPECT_EQ(failure, row.reads ? "" : "it nests elements deeper than " + std::to_string(CXml::maximumDepth));
    }
    // Siblings do not add to the depth.
    std::string wide = "<a>";
    // The outer element adds one level, so each of the 1000 branches reaches the limit exactly. A
    // counter that did not go back at closing tags would refuse this text.
    for (int i = 0; i < 1000; ++i) wide += nested(CXml::maximumDepth - 1);
    EXPECT_NE(CXml::LoadXml(wide + "</a>"), nullptr);
}
