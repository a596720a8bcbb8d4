/*
 * Checks ContentFormatter from two sides: Layout turns a parsed value into text, and Format takes
 * a file's text and name and reports the new text, whether it parsed, an error, the faults and how
 * many numbers it named. The layout tests compare exact strings, so one space or line break more
 * fails them. The Format tests mostly parse the result again and look at values, since its line
 * breaks do not matter there. One test walks the real content folders instead of built samples.
 * The tests share no state and can run in any order.
 */
#include "tools/contentfmt/ContentFormatter.h"

#include "platform/content/TextFiles.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// Both ends are included: Joined(100, 102) gives "100, 101, 102". With from above to the text is
// empty.
std::string Joined(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += (text.empty() ? "" : ", ") + std::to_string(i);
    return text;
}

TEST(ContentFormatter, WritesShortValuesOnOneLineAndBreaksDeepOrLongOnes) {
    struct Case {
        const char* name;
        std::string in;
        std::string want;
    };
    // On one line this list takes 135 columns, so it breaks for its length; its three levels alone
    // would be allowed.
    const std::string components = R"([{"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false}, )"
                                   R"({"type": "Button", "interactable": true, "transition": "ColorTint"}])";
    // The list from 100 to 129 shows how lines fill: up to 122 a line takes 2 columns of indent,
    // 113 of numbers and a comma, 116 in all. With 123 it would take 121, one over the limit, so
    // 123 starts the next line.
    const Case cases[] = {
        {"numbers and keys in their order", R"({"z": [0, 1.5, -2], "a": true})", R"({"z": [0, 1.5, -2], "a": true})"},
        {"empty containers", R"({"a": [], "b": {}})", R"({"a": [], "b": {}})"},
        {"three levels on one line", R"({"a": {"b": [1]}})", R"({"a": {"b": [1]}})"},
        {"four levels break", R"({"a": {"b": {"c": [1]}}})", "{\n  \"a\": {\"b\": {\"c\": [1]}}\n}"},
        {"text kept as written", R"(["Ä \"quoted\" \\ /"])", R"(["Ä \"quoted\" \\ /"])"},
        {"numbers at their shortest", R"([1.50, 1.0, 1e2, 0.1])", R"([1.5, 1.0, 100.0, 0.1])"},
        {"nesting indents two spaces", R"({"a": [{"b": {"c": {"d": [1]}}}]})",
         "{\n  \"a\": [\n    {\n      \"b\": {\"c\": {\"d\": [1]}}\n    }\n  ]\n}"},
        {"a long list of numbers fills its lines", std::string("[").append(Joined(100, 129)).append("]"),
         std::string("[\n  ").append(Joined(100, 122)).append(",\n  ").append(Joined(123, 129)).append("\n]")},
        {"a long list of components takes one line each", components,
         "[\n  {\"type\": \"Image\", \"color\": [1, 1, 1, 1], \"raycastTarget\": false},\n"
         "  {\"type\": \"Button\", \"interactable\": true, \"transition\": \"ColorTint\"}\n]"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // ordered_json keeps keys as they were written; the plain json type sorts them, and "z"
        // before "a" in the first case would be lost before Layout saw it.
        EXPECT_EQ(ContentFormatter::Layout(nlohmann::ordered_json::parse(row.in)), row.want);
    }
}

TEST(ContentFormatter, ALineOfOneHundredTwentyColumnsStaysAndOneMoreBreaks) {
    // A list of one text takes the text's length plus four columns, and one is kept for a comma.
    const std::string fits = "[\"" + std::string(115, 'x') + "\"]";
    const std::string over = "[\"" + std::string(116, 'x') + "\"]";
    EXPECT_EQ(ContentFormatter::Layout(nlohmann::ordered_json::parse(fits)), fits);
    EXPECT_EQ(ContentFormatter::Layout(nlohmann::ordered_json::parse(over)), "[\n  \"" + std::string(116, 'x') + "\"\n]");
    // Below a key, the key and the indent count too.
    const std::string keyed = "{\"key\": [\"" + std::string(110, 'y') + "\"], \"other\": 1}";
    // The list alone takes 114 columns and would fit. Indent, key and comma add 2, 7 and 1, which
    // makes 124, so it breaks.
    EXPECT_EQ(ContentFormatter::Layout(nlohmann::ordered_json::parse(keyed)),
              "{\n  \"key\": [\n    \"" + std::string(110, 'y') + "\"\n  ],\n  \"other\": 1\n}");
}

TEST(ContentFormatter, EveryContentFileKeepsItsValueAndAShapedFileStaysAsItIs) {
    int checked = 0;
    for (const char* root : {SNIPER_SOURCE_ASSETS, SNIPER_TEST_CONTENT}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string text;
            ASSERT_TRUE(TextFiles::Read(entry.path().string(), text));
            // The file's name goes along because Format decides by it whether components are
            // looked for. Fixing is off, since a number turned into a name would break the
            // comparison of values below.
            const auto once = ContentFormatter::Format(text, entry.path().filename().string(), false);
            if (!once.parsed) continue;   // the broken-file fixtures
            SCOPED_TRACE(entry.path().string());
            // Objects of ordered_json compare their keys in order, so a moved key fails here just
            // as a changed value does.
            EXPECT_EQ(nlohmann::ordered_json::parse(once.text), nlohmann::ordered_json::parse(text));
            const auto twice = ContentFormatter::Format(once.text, entry.path().filename().string(), false);
            EXPECT_EQ(twice.text, once.text);
            ++checked;
        }
    }
    // Guards against a wrong or empty root, with which the loop would pass without comparing
    // anything.
    EXPECT_GT(checked, 100);
}

TEST(ContentFormatter, FixingNamesNumberedEnumerationsOfComponentsOverridesAndRecords) {
    // Holds four numbers that have names (alignment, eventID, mesh, imageType), each at a
    // different kind of place, and two values that cannot be resolved.
    const char* scene = R"({"objects": [
        {"name": "Title", "components": [{"type": "Text", "alignment": 4, "fontStyle": "Bold", "fontSize": 3}],
         "children": [{"name": "Pad", "components": [{"type": "EventTrigger", "triggers": [{"eventID": 2}]}]}]},
        {"template": "Prefabs/Box", "overrides": {"children": {"Body": {"components": {"MeshRenderer": {"mesh": 1}}}},
                                                  "addChildren": [{"components": [{"type": "Image", "imageType": 3}]}]}},
        {"name": "Odd", "components": [{"type": "Camera", "clearFlags": 9}, {"type": "Canvas", "renderMode": "Space"}]}]})";
    const auto fixed = ContentFormatter::Format(scene, "Level.scene.json", true);
    ASSERT_TRUE(fixed.parsed);
    const auto value = nlohmann::ordered_json::parse(fixed.text);
    const auto& title = value["objects"][0];
    EXPECT_EQ(title["components"][0]["alignment"], "MiddleCenter");
    EXPECT_EQ(title["components"][0]["fontSize"], 3);   // a number field stays a number
    EXPECT_EQ(title["children"][0]["components"][0]["triggers"][0]["eventID"], "PointerDown");
    // Components under overrides are keyed by their type, so the type comes from the key
    // "MeshRenderer" and not from a "type" field.
    EXPECT_EQ(value["objects"][1]["overrides"]["children"]["Body"]["components"]["MeshRenderer"]["mesh"], "Box");
    EXPECT_EQ(value["objects"][1]["overrides"]["addChildren"][0]["components"][0]["imageType"], "Filled");
    EXPECT_EQ(fixed.named, 4);
    // A number without a name and an unknown name are left for a person, each named with its field.
    EXPECT_EQ(value["objects"][2]["components"][0]["clearFlags"], 9);
    // ElementsAre wants exactly these two faults in the scene's order; a number that was named
    // must leave no fault behind.
    EXPECT_THAT(fixed.faults,
                testing::ElementsAre(testing::HasSubstr("object [Odd]: Camera.clearFlags [9] is not one of its names "
                                                        "(Skybox, SolidColor, Depth, Nothing)"),
                                     testing::HasSubstr("object [Odd]: Canvas.renderMode [\"Space\"] is not one")));

    // Without fixing, the numbers are faults and stay.
    const auto checked = ContentFormatter::Format(scene, "Level.scene.json", false);
    EXPECT_EQ(checked.named, 0);
    EXPECT_EQ(nlohmann::ordered_json::parse(checked.text)["objects"][0]["components"][0]["alignment"], 4);
    EXPECT_THAT(checked.faults, testing::Contains(testing::HasSubstr(
                                    "object [Title]: Text.alignment [4] is a number; an enumeration is written by name "
                                    "(\"MiddleCenter\")")));
    // The four numbers that fixing would name, plus the two values that are faults either way.
    EXPECT_EQ(checked.faults.size(), 6u);

    // Other files have no components: their numbers are numbers.
    const auto recipe = ContentFormatter::Format(R"({"objects": [{"components": [{"type": "Text", "alignment": 4}]}]})",
                                                 "Desert.recipe.json", true);
    // Fixing is on and the object has the shape of a scene's, so the file name alone makes the
    // difference.
    EXPECT_EQ(recipe.named, 0);
    EXPECT_TRUE(recipe.faults.empty());
}

TEST(ContentFormatter, TextThatIsNotJsonOrRepeatsAKeyIsRefused) {
    const auto broken = ContentFormatter::Format("{\"a\": [1, 2}", "Broken.scene.json", true);
    EXPECT_FALSE(broken.parsed);
    EXPECT_FALSE(broken.error.empty());
    // The "b" under "c" belongs to another object and is no repeat. The JSON library by itself
    // accepts a repeated key, which would silently drop one of the values.
    const auto repeated = ContentFormatter::Format(R"({"a": {"b": 1, "b": 2}, "c": {"b": 3}})", "Twice.json", false);
    EXPECT_FALSE(repeated.parsed);
    EXPECT_THAT(repeated.error, testing::HasSubstr("[b] is given twice"));
}

}  // namespace
