/*
 * Checks how long the resource cache keeps templates and how it builds templates that hold others.
 * The first tests load through Resources, drop their Ref handles and call UnloadUnusedAssets, then
 * use Watch to see which objects survived. What stays depends on handles, on how recently a
 * template was asked for and on a bound counted in game objects. The later tests write template
 * files that include each other and follow the built hierarchy to see where nesting was cut off.
 */
#include "platform/content/ResourceCache.h"

#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"
#include "platform/testing/TempContent.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gtest/gtest.h>

namespace {

// Templates of two (Thing, Duo, Pair) and one (Single) game objects, and a text asset.
class ResourceCacheTest : public RecordingTest {
protected:
    std::string Content() override { return TestContent("resources"); }
    // The cache of the running test engine, whose counts and bound the tests read and set
    // directly.
    ResourceCache& Cache() { return game->engine().Resources(); }
};

// Watches an object without holding a handle (a handle would keep it in use).
class Watch {
public:
    // Only a weak pointer to the life record is kept, so watching changes nothing about what gets
    // unloaded. The object must still exist at this point.
    explicit Watch(const Object* object) : life(object->Life()) {}
    [[nodiscard]] bool Alive() const {
        // The record can outlast its object if something else shares it, so a successful lock is
        // not enough and the alive flag decides.
        const std::shared_ptr<ObjectLife> record = life.lock();
        return record && record->alive;
    }

private:
    std::weak_ptr<ObjectLife> life;
};

TEST_F(ResourceCacheTest, AnUnusedTemplateStaysLoadedAndInstantiatesAsAFreshOneWould) {
    Ref<GameObject> thing = Resources::Load<GameObject>("Prefabs/Thing");
    Ref<TextAsset> names = Resources::Load<TextAsset>("Data/names");
    ASSERT_TRUE(thing);
    ASSERT_TRUE(names);
    // A copy is made and destroyed first, so the template kept below has already been used once
    // and must have come through that unchanged.
    GameObject* first = GameObject::Instantiate(*thing);
    ASSERT_NE(first, nullptr);
    Object::DestroyImmediate(first);
    // A raw pointer remembers the address for the comparison below without counting as a use.
    const GameObject* kept = thing.Get();
    const Watch text(names.Get());
    // Both handles have to go before the unload, as a resource that is still referred to would
    // stay for that reason alone.
    thing.Reset();
    names.Reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Cache().LoadedTemplates(), 1);
    EXPECT_FALSE(text.Alive()) << "other resources nothing refers to are still released";

    GameObject* again = Resources::Load<GameObject>("Prefabs/Thing");
    EXPECT_EQ(again, kept) << "not parsed and built again";
    GameObject* copy = GameObject::Instantiate(*again);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Thing(Clone)");
    const Linker* linker = copy->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_EQ(linker->number, 3);
    EXPECT_EQ(linker->word, "thing");
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& part = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(linker->partObject.Get(), &part) << "references inside the copy point into it";
    EXPECT_EQ(linker->part.Get(), part.GetComponent<Recorder>());
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_TRUE(again->IsTemplate());
    EXPECT_EQ(again->GetComponent<Linker>()->partObject.Get(), &again->transform().GetChild(0)->gameObject())
        << "the template itself is untouched";
}

TEST_F(ResourceCacheTest, TheBoundKeepsTheMostRecentlyAskedForTemplatesAndDestroysTheRest) {
    Ref<GameObject> duo = Resources::Load<GameObject>("Prefabs/Duo");
    Ref<GameObject> pair = Resources::Load<GameObject>("Prefabs/Pair");
    Ref<GameObject> single = Resources::Load<GameObject>("Prefabs/Single");
    ASSERT_TRUE(duo && pair && single);
    // Duo and Pair count two objects each and Single one: 2 + 2 + 1.
    EXPECT_EQ(Cache().LoadedTemplateObjects(), 5);
    // Duo asked for again: the most recent, then Single, then Pair.
    EXPECT_EQ(Resources::Load<GameObject>("prefabs/duo"), duo.Get());
    // Taken while the handles still keep all three loaded.
    const Watch watchDuo(duo.Get()), watchPair(pair.Get()), watchSingle(single.Get());
    duo.Reset();
    pair.Reset();
    single.Reset();

    // Three objects fit: Duo (2) and Single (1); Pair (2) would be one too many.
    Cache().SetTemplateObjectBound(3);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(watchDuo.Alive());
    EXPECT_TRUE(watchSingle.Alive());
    EXPECT_FALSE(watchPair.Alive());
    EXPECT_EQ(Cache().LoadedTemplateObjects(), 3);
    GameObject* pairAgain = Resources::Load<GameObject>("Prefabs/Pair");
    ASSERT_NE(pairAgain, nullptr) << "an evicted template loads again from its file";
    EXPECT_EQ(pairAgain->GetComponent<Linker>()->word, "pair");
    EXPECT_EQ(pairAgain->transform().childCount(), 1);

    // A template something refers to stays whatever the bound; the others all go.
    const Ref<GameObject> held = pairAgain;
    Cache().SetTemplateObjectBound(0);
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(held);
    EXPECT_FALSE(watchDuo.Alive());
    EXPECT_FALSE(watchSingle.Alive());
    // Only the held Pair is left, though its two objects exceed the bound of 0.
    EXPECT_EQ(Cache().LoadedTemplates(), 1);
}

}  // namespace

namespace {

// Gives the text of a template whose root, Holder, has one child: an instance of the template at
// path. A loaded Holder therefore has one child when the inner template was built and none when it
// was refused.
std::string Including(const std::string& path) {
    return R"({"object": {"name": "Holder", "children": [{"template": ")" + path + R"("}]}})";
}

// A template that includes itself, directly or through another, is refused with a
// line naming the chain; the outer one loads without the inner instance and stays
// loadable.
TEST(ResourceCache, ATemplateIncludingItselfIsRefusedWithTheChain) {
    TempContent content;
    content.Write("Resources/Prefabs/Self.prefab.json", Including("Prefabs/Self"));
    content.Write("Resources/Prefabs/A.prefab.json", Including("Prefabs/B"));
    content.Write("Resources/Prefabs/B.prefab.json", Including("Prefabs/A"));
    // Declared after the folder, so the engine is destroyed before it.
    TestEngine game(content.Folder());

    const GameObject* self = Resources::Load<GameObject>("Prefabs/Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->transform().childCount(), 0);
    EXPECT_EQ(game.log.Count("templates include each other (" + content.Folder() + "/Resources/Prefabs/Self.prefab.json -> " +
                             content.Folder() + "/Resources/Prefabs/Self.prefab.json)"),
              1);
    // The same pointer means the second request was served from the cache, without another build.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Self"), self) << "the sound outer build is kept";

    const GameObject* a = Resources::Load<GameObject>("Prefabs/A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->transform().childCount(), 1) << "A holds B, and B holds no A";
    EXPECT_EQ(a->transform().GetChild(0)->childCount(), 0);
    // Loading A builds B, and B asks for A while A is still being built. The refusal comes there,
    // so the chain names A at both ends.
    EXPECT_EQ(game.log.Count("A.prefab.json -> " + content.Folder() + "/Resources/Prefabs/B.prefab.json -> " +
                             content.Folder() + "/Resources/Prefabs/A.prefab.json)"),
              1);
    EXPECT_NE(Resources::Load<GameObject>("Prefabs/B"), nullptr);
}

// A chain of distinct templates, each holding the next: as deep as the limit loads
// whole, one more leaves the last one out.
TEST(ResourceCache, AChainOfTemplatesLoadsUpToTheNestingLimit) {
    for (const int length : {ResourceCache::maximumTemplateNesting, ResourceCache::maximumTemplateNesting + 1}) {
        SCOPED_TRACE(length);
        TempContent content;
        // Files 1 to length - 1 each include the next one; the last is written separately and
        // includes nothing, which ends the chain.
        for (int i = 1; i < length; ++i)
            content.Write("Resources/Prefabs/Chain" + std::to_string(i) + ".prefab.json",
                          Including("Prefabs/Chain" + std::to_string(i + 1)));
        content.Write("Resources/Prefabs/Chain" + std::to_string(length) + ".prefab.json", R"({"object": {"name": "End"}})");
        TestEngine game(content.Folder());
        const GameObject* first = Resources::Load<GameObject>("Prefabs/Chain1");
        ASSERT_NE(first, nullptr);
        int depth = 0;
        // Each step down is one template inside another, so a whole chain of 4 would give a depth
        // of 3.
        for (const Transform* at = &first->transform(); at->childCount() > 0; at = at->GetChild(0)) ++depth;
        const bool fits = length <= ResourceCache::maximumTemplateNesting;
        // With one template too many the last Holder stays childless, which costs one more step.
        // Both lengths thus end at the same depth, one less than the limit.
        EXPECT_EQ(depth, fits ? length - 1 : length - 2);
        // The line about the limit appears once for the chain that is too long and not at all for
        // the one that fits.
        EXPECT_EQ(game.log.Count("the most there may be"), fits ? 0 : 1);
    }
}

}  // namespace
