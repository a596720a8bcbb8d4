/*
 * Drives game objects and their components through a running engine and checks which callbacks
 * they get, in what order and in which frame. Most tests load the Boot scene through LoadBoot,
 * change something, advance frames with game and then compare the outcome. Recorder components add
 * "label:callback" lines to the static journal, and the static hook lets a test act from inside a
 * callback; the line is journaled before the hook runs. The remaining tests cover look-ups by
 * name, tag, layer and type, reparenting, and objects kept across loads.
 */
#include "platform/scene/GameObject.h"

#include "platform/content/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "tests/platform/RecordingComponents.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class GameObjectTest : public RecordingTest {
protected:
    // LoadScene only asks for the load; the frame that follows carries it out. On return the
    // objects are created and activated, but OnBegin waits for one more frame.
    void LoadBoot() {
        SceneManager::LoadScene("Boot");
        game->RunFrames(1);
    }
    // Index picks among several Recorders on one object, in the order GetComponents gives: on D, 0
    // is D1 and 1 is D2. Gives null for an index past the end and for an object Find does not see,
    // which includes inactive ones such as C.
    static Recorder* RecorderOn(const std::string& objectName, int index = 0) {
        GameObject* object = GameObject::Find(objectName);
        if (!object) return nullptr;
        auto all = object->GetComponents<Recorder>();
        return index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
    }
};

TEST_F(GameObjectTest, CallbacksOfLoadInstantiateAndActivationRunInOrder) {
    LoadBoot();
    // The load's own frame runs no OnBegin, so a second one is needed before A, B and D1 have
    // begun.
    game->RunFrames(1);
    // C starts inactive and Find skips it, so it is reached through its parent's transform.
    GameObject* c = &GameObject::Find("B")->transform().GetChild(0)->gameObject();
    c->SetActive(true);
    // D2 was created with the load but sat disabled, so enabling it adds OnActivated and no second
    // OnCreated.
    RecorderOn("D", 1)->SetEnabled(true);
    GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Thing"));
    // Delivers the four begins still owed. D2 comes before C although C was activated first,
    // because D2 was created earlier, during the load.
    game->RunFrames(1);
    // Takes B and C along as A's descendants. Each object is deactivated and destroyed before the
    // next one down is touched, and D, T and P write nothing more.
    Object::Destroy(GameObject::Find("A"));
    game->RunFrames(1);

    EXPECT_THAT(Recorder::journal,
                ElementsAreArray({
                    // Scene load: depth first, components in order, each created then activated.
                    "A:OnCreated", "A:OnActivated", "B:OnCreated", "B:OnActivated", "D1:OnCreated",
                    "D1:OnActivated", "D2:OnCreated",
                    // Next frame: begun in creation order; the disabled one waits.
                    "A:OnBegin", "B:OnBegin", "D1:OnBegin",
                    // Activation, enabling and instantiation run their callbacks inside the call.
                    "C:OnCreated", "C:OnActivated", "D2:OnActivated", "T:OnCreated", "T:OnActivated",
                    "P:OnCreated", "P:OnActivated",
                    "D2:OnBegin", "C:OnBegin", "T:OnBegin", "P:OnBegin",
                    // Destruction at the end of the frame, parents first.
                    "A:OnDeactivated", "A:OnDestroyed", "B:OnDeactivated", "B:OnDestroyed", "C:OnDeactivated",
                    "C:OnDestroyed"}));
}

TEST_F(GameObjectTest, EveryCreationOfALoadRunsBeforeAnyBeginAndLookUpsSeeLaterObjects) {
    std::vector<std::string> seenDuringCreation;
    Recorder::hook = [&](Recorder& recorder, const std::string& callback) {
        // The hook hears the callbacks of all Recorders. A's creation is the first of the load, so
        // at that moment no other component has been created.
        if (recorder.label == "A" && callback == "OnCreated") {
            // D comes later in the file, yet a type look-up finds it before its own creation.
            GameObject* d = GameObject::Find("D");
            seenDuringCreation.push_back(d ? "D found" : "D missing");
            seenDuringCreation.push_back(d && !d->GetComponent<Recorder>()->IsCreated() ? "not created yet" : "?");
        }
    };
    LoadBoot();
    EXPECT_THAT(seenDuringCreation, ElementsAre("D found", "not created yet"));
    // A begins first when begins do run, so its absence shows that the loading frame ran none.
    const auto begin = std::find(Recorder::journal.begin(), Recorder::journal.end(), "A:OnBegin");
    EXPECT_EQ(begin, Recorder::journal.end());
}

TEST_F(GameObjectTest, DeactivationInsideActivationLeavesConsistentState) {
    LoadBoot();
    Recorder::journal.clear();
    Recorder::hook = [](Recorder& recorder, const std::string& callback) {
        // B switches its own object off again while it is being activated.
        if (recorder.label == "B" && callback == "OnActivated") recorder.gameObject().SetActive(false);
    };
    GameObject* a = GameObject::Find("A");
    GameObject* b = &a->transform().GetChild(0)->gameObject();
    // The load's activation happened before the hook was set, so A goes off and on again to bring
    // B's OnActivated about under it. C was never active and journals nothing.
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_THAT(Recorder::journal, ElementsAre("A:OnDeactivated", "B:OnDeactivated", "A:OnActivated",
                                               "B:OnActivated", "B:OnDeactivated"));
    // B's switch-off happens while A's activation is still walking down the tree; it must stick
    // for B without undoing A.
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(b->transform().GetChild(0)->gameObject().activeInHierarchy());
}

TEST_F(GameObjectTest, DestroyedObjectReadsAliveUntilTheEndOfItsFrame) {
    LoadBoot();
    Ref<GameObject> a = GameObject::Find("A");
    // This handle points at a component on a child, to show that the whole subtree dies with A.
    Ref<Recorder> child = RecorderOn("B");
    bool aliveAtLateTick = false;
    Recorder::hook = [&](Recorder& recorder, const std::string& callback) {
        if (recorder.label == "D1" && callback == "LateTick") aliveAtLateTick = static_cast<bool>(a);
    };
    // D lies outside A's tree, so D1 still gets its LateTick in the very frame at whose end A
    // dies.
    RecorderOn("D")->recordFrames = true;
    Object::Destroy(a.Get());
    EXPECT_TRUE(a);
    game->RunFrames(1);
    EXPECT_TRUE(aliveAtLateTick);
    EXPECT_FALSE(a);
    EXPECT_FALSE(child);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // Engine operations on a dead object, reached through its handle's Raw(), do nothing.
    a.Raw()->SetActive(false);
    a.Raw()->SetActive(true);
    Object::Destroy(a.Raw());
    // Gives anything the calls above might have queued for the dead object the time to run.
    game->RunFrames(2);
}

TEST_F(GameObjectTest, DelayedDestroyWaitsForGameTime) {
    LoadBoot();
    Ref<GameObject> d = GameObject::Find("D");
    // Due after 0.5 s: at 0.4 s the object still lives, and at 0.4 + 0.2 = 0.6 s it is gone.
    Object::Destroy(d.Get(), 0.5f);
    game->RunSeconds(0.4f);
    EXPECT_TRUE(d);
    game->RunSeconds(0.2f);
    EXPECT_FALSE(d);
}

TEST_F(GameObjectTest, AddComponentByTypeAndByNameRunsCreationAtOnce) {
    LoadBoot();
    Recorder::journal.clear();
    GameObject& made = GameObject::Create("Made");
    Recorder& byType = made.AddComponent<Recorder>();
    byType.label = "late";   // set after creation ran: creation saw the default label
    Component* byName = made.AddComponent("Recorder");
    EXPECT_NE(dynamic_cast<Recorder*>(byName), nullptr);
    // An unknown type name yields null and a log line; the object keeps the components it has.
    EXPECT_EQ(made.AddComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(game->log.Contains("unknown component type [NoSuchType]"));
    // Both labels were still empty when these callbacks ran, which is why the lines start with the
    // colon.
    EXPECT_THAT(Recorder::journal, ElementsAre(":OnCreated", ":OnActivated", ":OnCreated", ":OnActivated"));

    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>().label = "H";
    // Creation is put off along with activation on an inactive object, so the journal still holds
    // just the four lines from above, and the label is in place before H is created.
    EXPECT_EQ(Recorder::journal.size(), 4u);   // waits for activation
    hidden.SetActive(true);
    EXPECT_THAT(Recorder::journal.back(), "H:OnActivated");
}

TEST_F(GameObjectTest, LookUpsByNameTagTypeAndLayer) {
    LoadBoot();
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), GameObject::Find("D"));
    EXPECT_EQ(GameObject::Find("D")->layer, LayerMask::NameToLayer("Target"));
    EXPECT_EQ(LayerMask::NameToLayer("Target"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    // A mask has one bit per layer number: layers 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Target", "Field"}), (1 << 8) | (1 << 9));
    // C is inactive: found only when inactive objects are included.
    const auto active = GameObject::FindObjectsOfType<Recorder>();
    const auto all = GameObject::FindObjectsOfType<Recorder>(true);
    // The four are A, B, D1 and D2: a disabled component on an active object counts, and C is the
    // fifth.
    EXPECT_EQ(active.size(), 4u);
    EXPECT_EQ(all.size(), 5u);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    GameObject* a = GameObject::Find("A");
    // A path look-up through the transform reaches inactive objects, unlike GameObject::Find.
    EXPECT_EQ(a->transform().Find("B/C")->gameObject().name, "C");
    // The search starts at the object itself, so A and B make two, and C makes three once inactive
    // ones are asked for.
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(a->GetComponentsInChildren<Recorder>(true).size(), 3u);
    Recorder* c = a->transform().Find("B/C")->GetComponent<Recorder>();
    // C itself is inactive: the look-up skips it and finds B's.
    EXPECT_EQ(c->GetComponentInParent<Recorder>(), a->transform().Find("B")->GetComponent<Recorder>());
    EXPECT_EQ(c->GetComponentInParent<Recorder>(true), c);
}

TEST_F(GameObjectTest, ObjectsKeptAcrossLoadsSurviveASingleLoad) {
    LoadBoot();
    Ref<GameObject> d = GameObject::Find("D");
    Ref<GameObject> a = GameObject::Find("A");
    // Moves D out of Boot into a scene of its own, which a single load leaves open; A stays behind
    // in Boot and goes with it.
    GameObject::DontDestroyOnLoad(*d);
    SceneManager::LoadScene("Extra");
    game->RunFrames(1);
    EXPECT_TRUE(d);
    EXPECT_FALSE(a);
    EXPECT_EQ(d->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("D"), d.Get());
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPoseAndRefusesCycles) {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    GameObject& child = GameObject::Create("Child");
    child.transform().localPosition = {0, 0, 5};
    // With true the local pose is rewritten so that the world position stays (0, 0, 5). Had the
    // local values been kept, the turned parent would put the child at (15, 0, 0).
    child.transform().SetParent(&parent.transform(), true);
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.z, 5.0f, 1e-4f);
    // Parent would become a descendant of itself; the call is refused with a log line and the
    // hierarchy stays as it was.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_TRUE(game->log.Contains("cannot become a child"));
    // With false the local values stay and the world position may jump; without a parent the two
    // are the same.
    child.transform().SetParent(nullptr, false);
    EXPECT_NEAR(child.transform().position().x, child.transform().localPosition->x, 1e-5f);
}

// Type look-ups answer from a table per class; the answers must be dynamic_cast's.
class Shape : public Behaviour {};
class Round : public Shape {};
// No test object carries one, so a look-up for it must come back empty even though its base Round
// is present.
class Ball final : public Round {};
struct Bouncy {
    virtual ~Bouncy() = default;
    int bounce = 3;
};
// Bouncy is the second base, so its part does not start where the component does. A look-up has to
// adjust the pointer, or bounce would be read from the wrong place.
class RubberBall : public Round, public Bouncy {};

// Records what a look-up of its own type finds while it is being destroyed.
class Seeker : public Behaviour {
public:
    // Owned by the test and must outlive the component; null turns the recording off.
    std::vector<Seeker*>* seen = nullptr;

protected:
    void OnDeactivated() override {
        // A look-up that finds nothing is recorded too, as a null entry.
        if (seen) seen->push_back(GetComponent<Seeker>());
    }
};

TEST_F(GameObjectTest, TypeLookUpsFindDerivedClassesAndInterfacesAndSkipWhatIsBeingDestroyed) {
    GameObject& host = GameObject::Create("Host");
    GameObject& child = GameObject::Create("Child");
    child.transform().SetParent(&host.transform());
    Shape& shape = host.AddComponent<Shape>();
    RubberBall& rubber = host.AddComponent<RubberBall>();
    Round& round = child.AddComponent<Round>();
    // Twice: the second answers come from the table the first ones filled.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(host.GetComponent<Shape>(), &shape);
        EXPECT_EQ(host.GetComponent<Round>(), &rubber) << "a derived class counts";
        EXPECT_EQ(host.GetComponent<Ball>(), nullptr);
        Bouncy* bouncy = host.GetComponent<Bouncy>();
        EXPECT_EQ(bouncy, static_cast<Bouncy*>(&rubber)) << "an interface beside the component, at its offset";
        EXPECT_EQ(bouncy ? bouncy->bounce : 0, 3);
        EXPECT_THAT(host.GetComponents<Shape>(), ElementsAre(&shape, &rubber));
        EXPECT_EQ(host.GetComponent<Transform>(), &host.transform());
        EXPECT_EQ(child.GetComponentInParent<Bouncy>(), static_cast<Bouncy*>(&rubber));
        EXPECT_THAT(host.GetComponentsInChildren<Round>(), ElementsAre(&rubber, &round));
        // A miss is asked for in both passes as well, so a remembered "not there" is checked like
        // a remembered hit.
        EXPECT_EQ(round.GetComponent<Bouncy>(), nullptr);
    }

    std::vector<Seeker*> seen;
    GameObject& doomed = GameObject::Create("Doomed");
    Seeker& first = doomed.AddComponent<Seeker>();
    Seeker& second = doomed.AddComponent<Seeker>();
    first.seen = &seen;
    second.seen = &seen;
    // While first is going down the look-up passes over it and finds second. When doomed follows,
    // second is the last one left and finds null, which gives the two entries expected below.
    Object::DestroyImmediate(&first);
    Object::DestroyImmediate(&doomed);
    EXPECT_THAT(seen, ElementsAre(&second, nullptr)) << "a component being destroyed is found no more";
}

}  // namespace
