#include "platform/content/ContentJson.h"

#include "platform/content/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// An object with `depth` levels of children below it: three JSON levels each.
std::string DeepObject(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "Level", "children": [)";
    text += R"({"name": "Bottom"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST(ContentJson, DepthCountsListsAndObjectsButNotBracketsInText) {
    struct Row {
        const char* name;
        std::string text;
        int want;
    };
    const Row rows[] = {
        {"Flat", R"({"a": 1, "b": "x"})", 1},
        {"Nested", R"({"a": [{"b": [1]}], "c": {}})", 4},
        {"BracketsInText", R"({"a": "[[[{{{", "b": ["]]]"]})", 2},
        {"EscapedQuote", R"({"a": "\"[[[", "b": [[]]})", 3},
        {"EscapedBackslash", R"(["\\", [[]]])", 3},
        {"Scalar", "7", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ContentJson::Depth(row.text), row.want);
    }
    EXPECT_EQ(ContentJson::Depth(Nested(100000), 128), 129) << "stops counting past its limit";
}

TEST(ContentJson, ParseTakesTheLimitAndRefusesOneLevelMore) {
    nlohmann::json document;
    std::string problem;
    EXPECT_TRUE(ContentJson::Parse(Nested(ContentJson::maximumDepth), document, problem)) << problem;
    EXPECT_FALSE(ContentJson::Parse(Nested(ContentJson::maximumDepth + 1), document, problem));
    EXPECT_EQ(problem, "nests deeper than 128 lists and objects");
    EXPECT_TRUE(document.is_null());
    EXPECT_FALSE(ContentJson::Parse("{\"a\": ", document, problem));
    EXPECT_EQ(problem, "is not valid JSON");
}

// The message says what the text would say to the bracket counter alone, whether or
// not it reads: an unfinished text nested one level past the limit is too deep, one at
// the limit is not JSON, and what a NUL character cuts off still counts.
TEST(ContentJson, ParseNamesTheDepthForAnyTextNestedPastTheLimit) {
    using namespace std::string_literals;
    struct Row {
        const char* name;
        std::string text;
        const char* problem;  // null when it reads
    };
    const std::string limit(ContentJson::maximumDepth, '[');
    const Row rows[] = {
        {"UnfinishedAtTheLimit", limit, "is not valid JSON"},
        {"UnfinishedOnePast", limit + "[", "nests deeper than 128 lists and objects"},
        {"BadNumberAtTheLimit", limit + "01" + std::string(ContentJson::maximumDepth, ']'), "is not valid JSON"},
        {"BadNumberOnePast", "[" + limit + "01" + std::string(ContentJson::maximumDepth + 1, ']'),
         "nests deeper than 128 lists and objects"},
        {"AfterANulAtTheLimit", "{}\0"s + limit, nullptr},
        {"AfterANulOnePast", "{}\0"s + limit + "[", "nests deeper than 128 lists and objects"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::json document = 1;
        std::string problem;
        EXPECT_EQ(ContentJson::Parse(row.text, document, problem), row.problem == nullptr);
        if (row.problem) {
            EXPECT_EQ(problem, row.problem);
            EXPECT_TRUE(document.is_null());
        } else {
            EXPECT_EQ(document, nlohmann::json::object());
        }
    }
}

// Scene and template files nested thousands of levels deep are refused with a line
// instead of running the reader out of stack; the engine plays on.
TEST(ContentJson, DeepScenesAndTemplatesAreRefusedWithALine) {
    TempContent content(R"({"scenes": ["Deep"]})");
    content.Write("Scenes/Deep.scene.json", "{\"objects\": [" + DeepObject(20000) + "]}");
    content.Write("Resources/Prefabs/Deep.prefab.json", "{\"object\": " + DeepObject(20000) + "}");
    content.Write("Resources/Prefabs/Fine.prefab.json", "{\"object\": " + DeepObject(40) + "}");
    TestEngine game(content.Folder());

    SceneManager::LoadScene("Deep");
    game.RunFrames(2);
    EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(game.log.Count("Deep.scene.json] nests deeper than 128 lists and objects; the scene loads empty"), 1);

    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Deep"), nullptr);
    EXPECT_EQ(game.log.Count("Deep.prefab.json] nests deeper than 128 lists and objects; nothing loaded"), 1);
    EXPECT_NE(Resources::Load<GameObject>("Prefabs/Fine"), nullptr) << "40 levels of objects are 82 of JSON";
}

}  // namespace
