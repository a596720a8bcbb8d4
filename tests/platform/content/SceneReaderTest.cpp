/*
 * Loads small scene and template files through the engine and checks what comes out: field values,
 * references, log lines and the order of lifecycle callbacks. Scene tests go through Load, which
 * also runs a frame, and then look objects up by name; template tests ask Resources directly.
 * Recorder components write their callbacks into one shared journal, and Linker components carry
 * the fields and references being read. Totals of lines at Warning or above show that nothing was
 * logged beyond what a test expects.
 */
#include "platform/content/SceneReader.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Text.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>

namespace {

class SceneReaderTest : public RecordingTest {
protected:
    // One frame runs after the request, so the checks that follow see the scene active and the
    // first OnCreated and OnActivated calls already in the journal.
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        game->RunFrames(1);
    }
};

TEST_F(SceneReaderTest, TemplateInstanceTakesOverridesAndResolvesReferences) {
    Load("Extra");
    GameObject* instance = GameObject::Find("Thing2");
    ASSERT_NE(instance, nullptr);
    // Overrides: the name, the position (rotation and scale stay the template's), a field, a child's flag.
    EXPECT_EQ(instance->transform().localPosition, Vector3(5, 0, 0));
    // Rotation and scale survive although the instance gives a position, so a transform override
    // is merged key by key and does not replace the whole transform.
    EXPECT_NEAR(instance->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(instance->transform().localScale, Vector3(2.0f));
    Linker* linker = instance->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->number, 7);
    EXPECT_FLOAT_EQ(linker->speed, 1.5f);
    // The word is not overridden: it is the same "thing" that the template itself holds.
    EXPECT_EQ(linker->word, "thing");
    GameObject& part = instance->transform().GetChild(0)->gameObject();
    EXPECT_FALSE(part.activeSelf());
    // References inside the template point into this instance, not into the template.
    EXPECT_EQ(linker->self.Get(), instance);
    EXPECT_EQ(linker->partObject.Get(), &part);
    // A reference can also name a component; it resolves to the Recorder on this instance's own
    // child.
    EXPECT_EQ(linker->part.Get(), part.GetComponent<Recorder>());
    ASSERT_EQ(linker->points.size(), 2u);
    EXPECT_EQ(linker->points[1], Vector3(0, 1, 0));
    EXPECT_NEAR(linker->tint.r, 1.0f, 1e-6f);
    // Channels are scaled by 255: a byte of 128 gives about 0.50196, while dividing by 256 would
    // give 0.5 and miss the tolerance.
    EXPECT_NEAR(linker->tint.g, 128 / 255.0f, 1e-6f);
    EXPECT_NEAR(linker->tint.a, 128 / 255.0f, 1e-6f);
    // A reference by id to the instance, and an asset reference by a differently cased path.
    Linker* holder = GameObject::Find("Holder")->GetComponent<Linker>();
    EXPECT_EQ(holder->partObject.Get(), instance);
    // The pointers are equal, so the field holds the shared template itself and not a copy of it.
    EXPECT_EQ(holder->prefab.Get(), Resources::Load<GameObject>("Prefabs/Thing"));
    EXPECT_TRUE(holder->prefab->IsTemplate());
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(SceneReaderTest, UnknownTypesFieldsAndTemplatesAreLoggedAndSkipped) {
    Load("Unknown");
    GameObject* odd = GameObject::Find("Odd");
    ASSERT_NE(odd, nullptr);
    // The unknown component leaves no placeholder behind, so the count stays at two.
    ASSERT_EQ(odd->Components().size(), 2u);   // its transform and the recorder
    Recorder* recorder = odd->GetComponent<Recorder>();
    // The label is read although other fields of the same component fail: one bad field does not
    // stop the rest.
    EXPECT_EQ(recorder->label, "O");
    EXPECT_EQ(recorder->count, 0);
    // Each problem must be logged exactly once, so a repeated line fails the test just as a
    // missing one does.
    EXPECT_EQ(game->log.Count("unknown component type [NoSuchBehaviour]; skipped"), 1);
    EXPECT_EQ(game->log.Count("Recorder has no field [bogus]; skipped"), 1);
    EXPECT_EQ(game->log.Count("Recorder.count has the wrong kind of value; kept its default"), 1);
    // One missing template gives two lines: Resources reports the path it could not find, and a
    // second line reports the template that is missing because of it.
    EXPECT_EQ(game->log.Count("Resources: [Prefabs/Missing] not found"), 1);
    EXPECT_EQ(game->log.Count("template [Prefabs/Missing] is missing"), 1);
    EXPECT_EQ(game->log.Count("object [Shelf2]: removing child \"Nope\", which is missing; skipped"), 1);
    EXPECT_EQ(game->log.Count("object [Shelf2]: \"addChildren\" is not a list; skipped"), 1);
    EXPECT_EQ(game->log.Count("object [Shelf2]: unknown override [colour]; skipped"), 1);
    // None of the three bad overrides changes the children.
    EXPECT_EQ(GameObject::Find("Shelf2")->transform().childCount(), 2);
    // Each label's OnCreated is followed at once by its OnActivated before the next label begins,
    // and the skipped parts add no entries.
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("O:OnCreated", "O:OnActivated", "I:OnCreated", "I:OnActivated",
                                                        "S:OnCreated", "S:OnActivated"));
}

TEST_F(SceneReaderTest, AVariantRemovesAddsAndOverridesNestedChildrenOfItsBaseTemplate) {
    const GameObject* variant = Resources::Load<GameObject>("Prefabs/ShelfVariant");
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->name, "ShelfVariant");
    EXPECT_TRUE(variant->IsTemplate());
    // A template runs no callbacks, so a clone is needed to get live objects that write to the
    // journal.
    GameObject* shelf = GameObject::Instantiate(*variant);
    ASSERT_NE(shelf, nullptr);
    std::vector<std::string> children;
    for (int i = 0; i < shelf->transform().childCount(); ++i) children.push_back(shelf->transform().GetChild(i)->gameObject().name);
    // Order counts here. The base has two children; the variant drops one and adds two, and the
    // added ones follow the one that was kept.
    EXPECT_THAT(children, testing::ElementsAre("Slot", "Extra", "Nested"));
    Transform* item = shelf->transform().Find("Slot/Item");
    ASSERT_NE(item, nullptr);
    // The base's item says "I", so the override reached a grandchild through its parent.
    EXPECT_EQ(item->GetComponent<Recorder>()->label, "J");
    const Linker* linker = shelf->GetComponent<Linker>();
    EXPECT_EQ(linker->word, "variant");
    // Copied twice (base to variant, variant to clone), the reference still points inside the clone.
    EXPECT_EQ(linker->partObject.Get(), &item->gameObject());
    // A reference into a removed child ends up empty; it does not fall back to the child that the
    // base template still has.
    EXPECT_FALSE(linker->part) << "it pointed into the removed child";
    EXPECT_FALSE(shelf->transform().Find("Nested/Part")->gameObject().activeSelf());
    // Each label appears once although the variant was loaded before it was cloned: only the
    // clone's recorders write.
    EXPECT_THAT(Recorder::journal, testing::ElementsAre("J:OnCreated", "J:OnActivated", "E:OnCreated", "E:OnActivated",
                                                        "T:OnCreated", "T:OnActivated"));
    // The base template keeps its own children and fields.
    const GameObject* base = Resources::Load<GameObject>("Prefabs/Shelf");
    ASSERT_NE(base, nullptr);
    // Removing a child and changing a label in the variant worked on a copy. If they had reached
    // the shared base, every other user of it would change too.
    EXPECT_EQ(base->transform().childCount(), 2);
    EXPECT_EQ(base->transform().Find("Slot/Item")->GetComponent<Recorder>()->label, "I");
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(SceneReaderTest, EnumerationsGivenByNumberOrAnUnknownNameKeepTheirDefaultsWithALogLine) {
    Load("Enumerations");
    const Text* title = GameObject::Find("Title")->GetComponent<Text>();
    // The log line for this field offers "MiddleCenter" for the number 4, yet the default stays: a
    // number is reported and not converted.
    EXPECT_EQ(title->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(title->fontStyle, Text::FontStyle::Normal);
    const EventTrigger* trigger = GameObject::Find("Title")->GetComponent<EventTrigger>();
    // A bad eventID costs only that field. Its record stays in the list, so the positions of the
    // others do not shift.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerClick);
    EXPECT_EQ(trigger->triggers[1].eventID, EventTriggerType::PointerUp);
    const GameObject* eye = GameObject::Find("Eye");
    EXPECT_EQ(eye->GetComponent<Camera>()->clearFlags, CameraClearFlags::Skybox);
    EXPECT_EQ(eye->GetComponent<MeshRenderer>()->mesh, MeshKind::Sphere);

    const char* const lines[] = {
        "object [Title]: Text.alignment [4] is a number; an enumeration is written by name (\"MiddleCenter\"); kept "
        "its default",
        "object [Title]: Text.fontStyle [\"Heavy\"] is not one of its names (Normal, Bold, Italic, BoldAndItalic); "
        "kept its default",
        "object [Title]: record field [eventID] [2] is a number; an enumeration is written by name (\"PointerDown\"); "
        "left at its default",
        "object [Eye]: Camera.clearFlags [9] is not one of its names (Skybox, SolidColor, Depth, Nothing); kept its "
        "default",
    };
    // The prefix ties each message to its file: the text must follow the scene's file name
    // directly.
    for (const char* line : lines) EXPECT_EQ(game->log.Count(std::string("Enumerations.scene.json] ") + line), 1) << line;
    // Four in total, so the four lines above are the only complaints.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 4);
}

TEST_F(SceneReaderTest, ABrokenFileLoadsAnEmptySceneWithOneLogLine) {
    Load("Broken");
    // The failed parse does not cancel the load: the scene becomes active under its own name and
    // counts as loaded, only without roots.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Broken");
    EXPECT_TRUE(SceneManager::GetActiveScene().isLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    EXPECT_EQ(game->log.Count("is not valid JSON; the scene loads empty"), 1);
}

TEST_F(SceneReaderTest, ResourcesCompareCaseInsensitivelyAndCheckTheType) {
    const TextAsset* names = Resources::Load<TextAsset>("DATA/Names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->text, "alpha\nbeta\n");
    // Both spellings must give the same pointer, so a path in another case does not create a
    // second template.
    EXPECT_EQ(Resources::Load<GameObject>("prefabs/thing"), Resources::Load<GameObject>("Prefabs/Thing"));
    EXPECT_NE(Resources::Load<Recorder>("Prefabs/Thing"), nullptr);   // a component of the template's root
    // Earlier lines are dropped so that the counts below cover only the two failing loads.
    game->log.Clear();
    // The path exists but holds a text, so asking for another type gives null and a log line
    // different from that of a missing path.
    EXPECT_EQ(Resources::Load<GameObject>("Data/names"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Data/nothing"), nullptr);
    EXPECT_EQ(game->log.Count("Resources: [Data/names] holds no GameObject"), 1);
    EXPECT_EQ(game->log.Count("Resources: [Data/nothing] not found"), 1);
}

TEST_F(SceneReaderTest, TemplatesNeverRunCallbacksAndAreNotFound) {
    const GameObject* thing = Resources::Load<GameObject>("Prefabs/Thing");
    ASSERT_NE(thing, nullptr);
    // Two frames give a wrongly registered template the chance to run its callbacks.
    game->RunFrames(2);
    EXPECT_TRUE(Recorder::journal.empty());
    // Neither the search by name nor the one by type finds the loaded template.
    EXPECT_EQ(GameObject::Find("Thing"), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(SceneReaderTest, UnusedResourcesAreReleasedAndLoadAgain) {
    // The Ref counts as a use of the template. The text below is held by a plain pointer, which
    // cannot keep it alive, so it is not read again after the unload.
    Ref<GameObject> thing = Resources::Load<GameObject>("Prefabs/Thing");
    const TextAsset* names = Resources::Load<TextAsset>("Data/names");
    ASSERT_TRUE(thing);
    ASSERT_NE(names, nullptr);
    AsyncOperation unload = Resources::UnloadUnusedAssets();
    // The operation is finished on return; no frame has to run first.
    EXPECT_TRUE(unload.isDone());
    EXPECT_TRUE(thing) << "a handle still refers to the template";
    // Dropping this handle lets the second unload release the template, which the first had to
    // keep.
    thing.Reset();
    Resources::UnloadUnusedAssets();
    // Loading after the release must give a complete template again, with its fields filled in.
    Ref<GameObject> again = Resources::Load<GameObject>("Prefabs/Thing");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponent<Linker>()->word, "thing");
}

}  // namespace

namespace {

// Values of the wrong kind for an object's own keys, a transform and component fields:
// each is logged with the file and the key and leaves its default; nothing throws.
TEST(SceneReader, ValuesOfTheWrongKindAreLoggedAndLeaveTheDefault) {
    TempContent content(R"({"scenes": ["Kinds"]})");
    // The numbers sit just outside their types. 4294967304 is 2^32 + 8 and would become layer 8 if
    // cut to 32 bits; 3000000000 is above the largest int, 2147483647; 1e39 is above the largest
    // float, about 3.4e38. The last object holds -2147483648, the lowest int, which must still be
    // accepted.
    content.Write("Scenes/Kinds.scene.json", R"({"objects": [
        {"name": 7}, {"name": null}, {"name": [1, 2]}, {"name": true}, {"name": {"a": 1}},
        {"name": "Tagged", "tag": 5, "layer": 4294967304, "transform": {"scale": 1e39, "rotation": {"w": "a"}}},
        {"name": "Fields", "components": [{"type": "Linker", "number": 3000000000, "speed": 1e39, "word": 4}]},
        {"name": "Fine", "components": [{"type": "Linker", "number": -2147483648, "speed": 2.5, "word": "ok"}]}]})");
    content.Write("Resources/Atlas.spriteatlas.json", R"({"name": 7, "sprites": ["One"]})");
    // The content is declared first and so outlives the engine that reads from it.
    TestEngine game(content.Folder());
    SceneManager::LoadScene("Kinds");
    game.RunFrames(1);

    // Five objects with bad names and three with good ones: a bad value never costs the object
    // itself.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 8);
    EXPECT_EQ(game.log.Count("Kinds.scene.json] object [GameObject]: \"name\" is not text; [GameObject] kept"), 5);
    const GameObject* tagged = GameObject::Find("Tagged");
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->tag, "Untagged");
    EXPECT_EQ(tagged->layer, 0);
    EXPECT_EQ(tagged->transform().localScale, Vector3(1.0f));
    EXPECT_EQ(game.log.Count("object [Tagged]: \"tag\" is not text"), 1);
    EXPECT_EQ(game.log.Count("object [Tagged]: unknown layer 4294967304; layer 0 kept"), 1);
    // Scale and rotation are judged apart, each with its own line.
    EXPECT_EQ(game.log.Count("object [Tagged]: transform [scale] is malformed"), 1);
    EXPECT_EQ(game.log.Count("object [Tagged]: transform [rotation] is malformed"), 1);

    const Linker* fields = GameObject::Find("Fields")->GetComponent<Linker>();
    // Wrapped to 32 bits, 3000000000 would read as -1294967296.
    EXPECT_EQ(fields->number, 0) << "a number beyond the field's range is not wrapped";
    EXPECT_EQ(fields->speed, 0.0f) << "nor made infinite";
    EXPECT_EQ(fields->word, "");
    for (const char* field : {"Linker.number", "Linker.speed", "Linker.word"})
        EXPECT_EQ(game.log.Count(std::string("object [Fields]: ") + field + " has the wrong kind of value"), 1) << field;
    const Linker* fine = GameObject::Find("Fine")->GetComponent<Linker>();
    EXPECT_EQ(fine->number, -2147483648);
    EXPECT_EQ(fine->speed, 2.5f);

    const SpriteAtlas* atlas = Resources::Load<SpriteAtlas>("Atlas");
    ASSERT_NE(atlas, nullptr);
    // The atlas keeps the name it was loaded by when its own "name" cannot be used.
    EXPECT_EQ(atlas->name, "Atlas");
    EXPECT_EQ(game.log.Count("Atlas.spriteatlas.json] the atlas's \"name\" is not text; [Atlas] kept"), 1);
}

}  // namespace
