/*
 * Places small box colliders around a detector at the origin and checks what it reports in a
 * frame: one call for each collider found, or a single call when there is none. The fixture's
 * listeners write into a shared event list that is emptied before a frame and sorted after it.
 * Other tests cover the limits of the query (capacity, layer mask, sphere radius), the point
 * checks, which need no frame, and calls bound by method name.
 */
#include "studio/probes/CollisionDetector.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A layer number, not a mask: crates carry 9 itself, while the detector's mask holds the bit 1 <<
// 9.
constexpr int probeLayer = 9;

// Receives the detector's calls as content binds them.
class DetectRecorder : public Behaviour {
public:
    // Keeps the name instead of the pointer, so the record can be compared after the object has
    // moved or gone. A missing argument is recorded as a word and so shows up in the comparison.
    void Seen(Object* found) { seen.push_back(found ? found->GetName() : "null"); }
    void Empty() { seen.push_back("empty"); }
    std::vector<std::string> seen;
};
// Calls bound in content give their method as text; registering makes these two reachable by name.
REGISTER_UI_OPERATION(DetectRecorder, Seen);
REGISTER_UI_OPERATION(DetectRecorder, Empty);

class CollisionDetectorTest : public EngineTest {
protected:
    // A detector at the origin: a 2 x 2 x 2 box (or a sphere), on the probe layer.
    CollisionDetector& Detector(CollisionDetectorShape shape = CollisionDetectorShape::Box, int capacity = 5) {
        GameObject& object = GameObject::Create("Detector");
        // Inactive while the fields are set, so the detector wakes with its final shape, mask and
        // capacity.
        object.SetActive(false);
        CollisionDetector& detector = object.AddComponent<CollisionDetector>();
        detector.shape = shape;
        detector.size = Vector3(2.0f);
        detector.radius = 1.0f;
        detector.layerMask = 1 << probeLayer;
        detector.resultLength = capacity;
        object.SetActive(true);
        // Each event gets exactly one handler here. The listener count test relies on that.
        detector.OnDetectCollision.listeners.Add([this](GameObject& found) { frameEvents.push_back(found.name); });
        detector.OnDetectNothing.listeners.Add([this] { frameEvents.push_back("nothing"); });
        return detector;
    }
    // A crate is a cube with an edge of 0.2, so it reaches 0.1 from its centre on each side.
    GameObject& Crate(const std::string& name, Vector3 at, int layer = probeLayer) {
        GameObject& crate = GameObject::Create(name);
        crate.layer = layer;
        crate.transform().localPosition = at;
        BoxCollider& box = crate.AddComponent<BoxCollider>();
        box.size = Vector3(0.2f);
        return crate;
    }
    // The events of one frame, sorted (the query's order is not defined).
    std::vector<std::string> Frame() {
        // Dropping older events means that the result holds just the calls of the one frame run
        // here.
        frameEvents.clear();
        game->RunFrames(1);
        std::sort(frameEvents.begin(), frameEvents.end());
        return frameEvents;
    }
    std::vector<std::string> frameEvents;
};

using Names = std::vector<std::string>;

// Turns 0 into "A" and 6 into "G".
std::string CrateName(int i) { return std::string(1, static_cast<char>('A' + i)); }

TEST_F(CollisionDetectorTest, EachColliderInsideIsReportedEveryFrameAndAnEmptyFrameSaysNothing) {
    CollisionDetector& detector = Detector();
    GameObject& a = Crate("A", Vector3(5.0f, 0.0f, 0.0f));
    GameObject& b = Crate("B", Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(Frame(), Names{"nothing"});
    EXPECT_FALSE(detector.DetectPlayer());
    a.transform().localPosition = Vector3(0.5f, 0.0f, 0.0f);
    EXPECT_EQ(Frame(), Names{"A"});
    EXPECT_EQ(Frame(), Names{"A"}) << "again while it stays";
    EXPECT_TRUE(detector.DetectPlayer());
    b.transform().localPosition = Vector3(0.0f, -0.5f, 0.5f);
    EXPECT_EQ(Frame(), (Names{"A", "B"}));
    // The detector ends at x = 1. A crate at 1.05 begins at 0.95 and overlaps it; one at 1.3
    // begins at 1.2 and does not.
    a.transform().localPosition = Vector3(1.05f, 0.0f, 0.0f);   // its edge is still inside
    b.transform().localPosition = Vector3(1.3f, 0.0f, 0.0f);   // wholly outside
    EXPECT_EQ(Frame(), Names{"A"});
    a.transform().localPosition = Vector3(5.0f, 0.0f, 0.0f);
    EXPECT_EQ(Frame(), Names{"nothing"});
    EXPECT_EQ(Frame(), Names{"nothing"});
    EXPECT_FALSE(detector.DetectPlayer());
    EXPECT_FALSE(detector.DetectedCollision());
    // The entries are tested one by one instead of the list's size: after an empty frame no slot
    // may still refer to a collider from an earlier one.
    EXPECT_TRUE(std::none_of(detector.CollisionResults().begin(), detector.CollisionResults().end(),
                             [](const Ref<Collider>& entry) { return static_cast<bool>(entry); }));
}

TEST_F(CollisionDetectorTest, AFrameReportsAtMostResultLengthColliders) {
    struct Row {
        const char* name;
        int capacity;
        size_t reported;
    };
    // Seven crates stand inside in every row, so the count reported is the smaller of 7 and the
    // capacity.
    for (const Row& row : {Row{"BelowTheCrowd", 5, 5}, Row{"JustEnough", 7, 7}, Row{"Roomy", 8, 7}}) {
        SCOPED_TRACE(row.name);
        Detector(CollisionDetectorShape::Box, row.capacity);
        // The centres run from -0.6 to 0.6 in steps of 0.2, all within the box that ends at 1.
        for (int i = 0; i < 7; ++i) Crate(CrateName(i), Vector3(-0.6f + 0.2f * i, 0.0f, 0.0f));
        EXPECT_EQ(Frame().size(), row.reported);
        // Removed at once, so that the next row neither counts these crates nor finds an old
        // object under the same name.
        for (int i = 0; i < 7; ++i) Object::DestroyImmediate(GameObject::Find(CrateName(i)));
        Object::DestroyImmediate(GameObject::Find("Detector"));
    }
}

TEST_F(CollisionDetectorTest, ALayerMaskOfNothingFindsNothing) {
    CollisionDetector& detector = Detector();
    detector.layerMask = 0;
    Crate("Inside", Vector3(0.0f));
    EXPECT_EQ(Frame(), Names{"nothing"});
    // The mask is changed on a running detector and counts from the next frame. Bit 10 does not
    // match the crate on layer 9.
    detector.layerMask = 1 << (probeLayer + 1);
    EXPECT_EQ(Frame(), Names{"nothing"}) << "another layer";
}

TEST_F(CollisionDetectorTest, TheSphereScalesItsRadiusByTheObjectsXScale) {
    CollisionDetector& detector = Detector(CollisionDetectorShape::Sphere);
    // The radius becomes 1 x 2 = 2 in all directions, although y is scaled by 0.5. The crate at
    // 1.8 is therefore found; at 2.2 its nearest face is at 2.1, out of reach.
    detector.transform().localScale = Vector3(2.0f, 0.5f, 0.5f);
    GameObject& crate = Crate("Crate", Vector3(0.0f, 1.8f, 0.0f));
    EXPECT_EQ(Frame(), Names{"Crate"}) << "within 2 even upwards";
    crate.transform().localPosition = Vector3(0.0f, 2.2f, 0.0f);
    EXPECT_EQ(Frame(), Names{"nothing"});
}

TEST_F(CollisionDetectorTest, InsideTestsIncludeOrExcludeTheFacesAsEachSays) {
    CollisionDetector& detector = Detector();
    // The offset moves the detector's box to x from 0 to 2, the same space that the collider below
    // fills, so one point can be put to all three checks.
    detector.centerOffset = Vector3(1.0f, 0.0f, 0.0f);
    GameObject& boxObject = GameObject::Create("Box");
    boxObject.transform().localPosition = Vector3(1.0f, 0.0f, 0.0f);
    BoxCollider& box = boxObject.AddComponent<BoxCollider>();
    box.size = Vector3(2.0f);
    struct Row {
        const char* name;
        Vector3 point;
        // The expected answers of the check along world axes, the check in the detector's own
        // axes, and the static check against a collider.
        bool detector, local, collider;
    };
    // The detector's two checks count a point on a face or corner as inside; the collider check
    // leaves the boundary out.
    const Row rows[] = {{"Middle", {1, 0, 0}, true, true, true},
                        {"OnTheFace", {2, 0, 0}, true, true, false},
                        {"JustBeyondTheFace", {2.001f, 0, 0}, false, false, false},
                        {"OnACorner", {0, 1, -1}, true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(detector.CheckInsideDetector(row.point, true, true, true), row.detector);
        EXPECT_EQ(detector.PointInOABB(row.point, true, true, true), row.local);
        EXPECT_EQ(CollisionDetector::PointInOABB(row.point, box), row.collider);
    }
    // The flags choose the axes to test. With the second one off, a y of 50 does not matter,
    // though the box ends at 1.
    EXPECT_TRUE(detector.CheckInsideDetector(Vector3(1.0f, 50.0f, 0.0f), true, false, true)) << "unchecked y passes";
    EXPECT_FALSE(detector.CheckInsideDetector(Vector3(1.0f, 50.0f, 0.0f), true, true, true));
}

TEST_F(CollisionDetectorTest, ATurnedDetectorStillChecksWorldAxesButItsOwnBoxTurns) {
    CollisionDetector& detector = Detector();
    detector.size = Vector3(4.0f, 1.0f, 1.0f);
    // Turned by 90 degrees about z, the side of length 4 lies along world y. The world check
    // ignores the turn: 1.8 is within 2 on x but beyond 0.5 on y. In the detector's own axes the
    // answers swap.
    detector.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
    const Vector3 alongWorldX(1.8f, 0.0f, 0.0f);
    const Vector3 alongWorldY(0.0f, 1.8f, 0.0f);
    EXPECT_TRUE(detector.CheckInsideDetector(alongWorldX, true, true, true));
    EXPECT_FALSE(detector.CheckInsideDetector(alongWorldY, true, true, true));
    EXPECT_FALSE(detector.PointInOABB(alongWorldX, true, true, true));
    EXPECT_TRUE(detector.PointInOABB(alongWorldY, true, true, true));
}

TEST_F(CollisionDetectorTest, ListenerNumbersCountCallsBoundInContentAndHandlersAddedInCode) {
    CollisionDetector& detector = Detector();
    // This call has no target, yet it counts as a listener: one call plus the fixture's handler
    // makes 2.
    detector.OnDetectCollision.calls.push_back(UiCall{.target = {}, .method = "Touch", .argument = {}});
    EXPECT_EQ(CollisionDetector::GetListenerNumber(detector.OnDetectCollision), 2);
    EXPECT_EQ(CollisionDetector::GetListenerNumber(detector.OnDetectNothing), 1);
    Crate("Inside", Vector3(0.0f));
    EXPECT_EQ(Frame(), Names{"Inside"}) << "a call whose target is gone does nothing";
}

TEST_F(CollisionDetectorTest, CallsBoundInContentReceiveTheFoundObject) {
    CollisionDetector& detector = Detector();
    DetectRecorder& recorder = GameObject::Create("Recorder").AddComponent<DetectRecorder>();
    // The argument stays empty here; the detector supplies the found object when it makes the
    // call.
    detector.OnDetectCollision.calls.push_back(UiCall{.target = Ref<Object>(&recorder), .method = "Seen", .argument = {}});
    detector.OnDetectNothing.calls.push_back(UiCall{.target = Ref<Object>(&recorder), .method = "Empty", .argument = {}});
    game->RunFrames(1);
    GameObject& crate = Crate("Crate", Vector3(0.0f));
    game->RunFrames(2);
    crate.transform().localPosition = Vector3(9.0f, 0.0f, 0.0f);
    game->RunFrames(1);
    // One frame before the crate exists, two with it inside, one after it has left.
    EXPECT_EQ(recorder.seen, (Names{"empty", "Crate", "Crate", "empty"}));
    EXPECT_FALSE(detector.OnDetectCollision.calls[0].argument) << "the argument is not kept";
}

}  // namespace
