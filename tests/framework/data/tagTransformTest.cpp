/*
 * Checks how small pose, focus and state records copy values from live objects and later answer
 * whether they still match. The pose tests take a record, change the transform or camera, and ask
 * again; the focus and state tests pass boxed values in and read them back. Null or empty input
 * must leave a pose or focus record as it was. Pose and focus tests run on the engine fixture
 * because they create game objects, while the layer test starts an engine of its own for each run.
 */
#include "framework/data/tagTransform.h"

#include "framework/data/LAYER_BASE.h"
#include "framework/data/SYSTEM_BASE.h"
#include "framework/data/tagFocus.h"
#include "framework/data/tagState.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gmock/gmock.h>
#include <string>

namespace {

// Each axis may differ by 1e-5, which leaves room for rounding when a world position is worked out
// through a parent.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The same rotation (either sign of the quaternion).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so 1e-5
    // lets through about half a degree. Finer turns are tested through Contains instead.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// Multiplied from the left, as in Turn(a) * rotation, this turns about the world's Y axis,
// whatever way the object already faces.
Quaternion Turn(float degreesAboutY) { return Rotation::Euler(Vector3(0.0f, degreesAboutY, 0.0f)); }

// Gives each test a child under a moved, turned and scaled parent, so that its world pose differs
// clearly from its local values.
class TagTransformTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the lines below already create game objects.
        EngineTest::SetUp();
        parent = &GameObject::Create("Parent").transform();
        parent->localPosition = Vector3(10.0f, -4.0f, 2.0f);
        parent->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
        parent->localScale = Vector3(2.0f);
        child = &GameObject::Create("Child").transform();
        child->SetParent(parent, false);
        // Written after parenting, so these values are relative to the parent. Scaling gives (2,
        // 4, 6) and the quarter turn about Y leaves the height alone, so the child's world height
        // is -4 + 4 = 0, not 2.
        child->localPosition = Vector3(1.0f, 2.0f, 3.0f);
        child->SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
    }
    // Both point into objects made in SetUp and are set afresh for each test; nothing here frees
    // them.
    Transform* parent = nullptr;
    Transform* child = nullptr;
};

TEST_F(TagTransformTest, AnEmptyRecordIsAllZeroAndMatchesNoTransform) {
    const tagTransform empty;
    const tagTransform fromNull(nullptr);
    for (const tagTransform* record : {&empty, &fromNull}) {
        EXPECT_EQ(record->position, Vector3(0.0f));
        EXPECT_EQ(record->rotation.x, 0.0f);
        EXPECT_EQ(record->rotation.y, 0.0f);
        EXPECT_EQ(record->rotation.z, 0.0f);
        // A rotation that turns nothing has w = 1, so a zero w marks a pose that no real transform
        // can have.
        EXPECT_EQ(record->rotation.w, 0.0f);
    }
    // Even an object at the origin without rotation differs from the empty pose.
    Transform& origin = GameObject::Create("Origin").transform();
    EXPECT_FALSE(empty.Contains(&origin));
    EXPECT_FALSE(empty.Contains(nullptr));
}

TEST_F(TagTransformTest, RecordsTheWorldPoseNotTheLocalValues) {
    const tagTransform record(child);
    ExpectNear(record.position, child->position());
    ExpectSameRotation(record.rotation, child->rotation());
    // Makes sure the fixture really separates world from local; otherwise a record of the local
    // values would pass the checks above.
    EXPECT_GT(glm::length(record.position - child->localPosition), 1.0f);
    EXPECT_TRUE(record.Contains(child));

    // Moving the parent moves the child in the world although its local values stay.
    parent->localPosition += Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_FALSE(record.Contains(child));
}

TEST_F(TagTransformTest, NullLeavesTheRecordAsItWas) {
    tagTransform record(child);
    record.Set(nullptr);
    // The child's pose must survive the null call; a record cleared by it would no longer match.
    EXPECT_TRUE(record.Contains(child));
    EXPECT_FALSE(record.Contains(nullptr));
}

// The two-axis case shows that the distance counts, not each axis: 0.000008 on both x and y makes
// about 0.0000113, beyond the limit, though each part alone would pass. The limit lies between
// 0.000009 and 0.000011 for moves and between 0.05 and 0.5 degrees for turns.
TEST_F(TagTransformTest, ContainsToleratesOnlyTinyMovesAndTurns) {
    const struct {
        const char* label;
        Vector3 move;
        float turnDegrees;
        bool contains;
    } cases[] = {
        {"standing still", Vector3(0.0f), 0.0f, true},
        {"moved 0.000005", Vector3(0.000005f, 0.0f, 0.0f), 0.0f, true},
        {"moved 0.000009", Vector3(0.0f, 0.0f, 0.000009f), 0.0f, true},
        {"moved 0.000011", Vector3(0.000011f, 0.0f, 0.0f), 0.0f, false},
        {"moved 0.000008 on two axes", Vector3(0.000008f, 0.000008f, 0.0f), 0.0f, false},
        {"moved a millimetre", Vector3(0.0f, 0.001f, 0.0f), 0.0f, false},
        {"turned 0.05 degrees", Vector3(0.0f), 0.05f, true},
        {"turned half a degree", Vector3(0.0f), 0.5f, false},
        {"turned 3 degrees", Vector3(0.0f), 3.0f, false},
        {"moved and turned a little", Vector3(0.000005f, 0.0f, 0.0f), 0.05f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Transform& object = GameObject::Create("Moved").transform();
        object.localPosition = Vector3(1.0f, 2.0f, 3.0f);
        object.SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
        // Taken before the move and the turn, on a new object for each case, so no change carries
        // over to the next.
        const tagTransform record(&object);
        object.SetPosition(object.position() + c.move);
        object.SetRotation(Turn(c.turnDegrees) * object.rotation());
        EXPECT_EQ(record.Contains(&object), c.contains);
    }
}

TEST_F(TagTransformTest, ACameraRecordMatchesOnlyTheExactFieldOfView) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.transform().localPosition = Vector3(0.0f, 1.6f, -8.0f);
    camera.fieldOfView = 45.0f;
    tagCameraTransform record;
    record.Set(&camera);
    EXPECT_EQ(record.fieldOfView, 45.0f);
    ExpectNear(record.position, Vector3(0.0f, 1.6f, -8.0f));
    EXPECT_TRUE(record.Contains(&camera));

    // The neighbouring float is only about 0.000004 away, less than the tolerance for positions,
    // so this fails if the field of view is compared with a similar margin.
    camera.fieldOfView = std::nextafter(45.0f, 90.0f);
    EXPECT_FALSE(record.Contains(&camera)) << "the smallest change of the field of view counts";
    camera.fieldOfView = std::nextafter(45.0f, 0.0f);
    EXPECT_FALSE(record.Contains(&camera));
    camera.fieldOfView = 45.0f;
    EXPECT_TRUE(record.Contains(&camera));

    camera.transform().localPosition += Vector3(0.01f, 0.0f, 0.0f);
    EXPECT_FALSE(record.Contains(&camera)) << "the pose counts as well";
}

TEST_F(TagTransformTest, ACameraRecordCanTakeItsPoseFromAnotherTransform) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    tagCameraTransform record;
    record.Set(&camera, child);
    ExpectNear(record.position, child->position());
    EXPECT_TRUE(record.Contains(&camera, child));
    // The one-argument form compares with the camera's own transform, which was never moved to the
    // child's pose.
    EXPECT_FALSE(record.Contains(&camera)) << "the camera's own transform stands elsewhere";
}

TEST_F(TagTransformTest, AMissingCameraIsNeitherRecordedNorMatched) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    tagCameraTransform record;
    record.Set(&camera, child);
    // The parent is passed on purpose: if its pose were taken despite the null camera, the next
    // check against the child would fail.
    record.Set(nullptr, parent);
    EXPECT_TRUE(record.Contains(&camera, child)) << "a missing camera records nothing";
    EXPECT_FALSE(record.Contains(nullptr, child));
    // The cast gives the null the type of a camera pointer, so the camera form is the one called.
    EXPECT_FALSE(record.Contains(static_cast<const Camera*>(nullptr)));
}

class TagFocusTest : public EngineTest {};

TEST_F(TagFocusTest, FocusesTheGivenObjectAtThePoint) {
    const Var focused = Var::Box(Ref<GameObject>(GameObject::Create("Target")));
    const Var other = Var::Box(Ref<GameObject>(GameObject::Create("Other")));
    tagFocus focus;
    // Both sides are empty here, so a bare comparison would call them equal; Is has to refuse an
    // empty argument.
    EXPECT_FALSE(focus.Is(Var())) << "nothing asked, nothing focused";

    focus.Set(focused, Vector2(3.0f, 4.0f));
    EXPECT_EQ(focus.p, focused);
    EXPECT_EQ(focus.point, Vector2(3.0f, 4.0f));
    EXPECT_TRUE(focus.Is(focused));
    EXPECT_FALSE(focus.Is(other));
    EXPECT_FALSE(focus.Is(Var()));
    EXPECT_FALSE(focus.Is()) << "the form without an object never answers true";

    focus.Reset();
    EXPECT_FALSE(focus.Is(focused));
    EXPECT_TRUE(focus.p.IsEmpty());
}

TEST_F(TagFocusTest, SettingNullChangesNothing) {
    const Var focused = Var::Box(Ref<GameObject>(GameObject::Create("Target")));
    tagFocus focus;
    focus.Set(focused, Vector2(3.0f, 4.0f));
    focus.Set(Var(), Vector2(7.0f, 8.0f));
    EXPECT_TRUE(focus.Is(focused));
    // The point must stay too: an empty object rejects the whole call, not just the object part.
    EXPECT_EQ(focus.point, Vector2(3.0f, 4.0f));
}

TEST_F(TagFocusTest, ATouchSlotReadsAsItsPositionAndClassName) {
    tagTouch touch;
    touch.position = Vector2(1.5f, -2.0f);
    touch.point = Vector2(9.0f, 9.0f);
    // Read through the base type, the text must still name the actual class. The two vectors
    // differ, so the result also shows that position is printed and not point.
    const tagFocus& asFocus = touch;
    EXPECT_EQ(asFocus.ToString(), "1.5, -2 (tagTouch)");
}

TEST(TagStateTest, TakesABoxedIntegerAndReadsAsStateAndClassName) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{7, "7 (tagState)"}, {0, "0 (tagState)"}, {-3, "-3 (tagState)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        tagState record;
        // Starts from a value no case uses, so a SetAction that did nothing would be caught, even
        // in the case of 0.
        record.state = 42;
        record.SetAction(Var::Box(c.value));
        EXPECT_EQ(record.state, c.value);
        EXPECT_EQ(record.GetAction(), c.value);
        const tagState& base = record;
        EXPECT_EQ(base.ToString(), c.text);
    }
}

TEST(TagStateTest, AnAiRowTakesABoxedActionAndResetClearsActionAndMoveOnly) {
    // Every field gets a value other than its cleared one, so whatever Reset touches shows up. Of
    // the two move fields only fMove goes back to 0; vMove keeps its vector.
    tagAi row;
    row.Decision = 2;
    row.AI = 3;
    row.vMove = Vector3(1.0f, 2.0f, 3.0f);
    row.fMove = 4.5f;
    row.delay = 0.25f;
    const Var held = Var::Box(std::string("held"));
    row.obj = held;

    row.SetAction(Var::Box(6));
    EXPECT_EQ(row.Action, 6);
    row.Reset();
    EXPECT_EQ(row.Action, 0);
    EXPECT_EQ(row.fMove, 0.0f);
    EXPECT_EQ(row.Decision, 2);
    EXPECT_EQ(row.AI, 3);
    EXPECT_EQ(row.vMove, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(row.delay, 0.25f);
    EXPECT_EQ(row.obj, held);
}

// Copying the bytes is the well-defined way to read a float's bits, where a pointer cast would
// break the aliasing rules. Equal bits mean the very same float, with no tolerance.
uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(FrameworkConstantsTest, TheFrameTimeCapsAreTheFloatsOfOneSixtiethAndOneThirtieth) {
    EXPECT_EQ(Bits(SYSTEM_BASE::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME_HARP), Bits(0.016666668f));
    EXPECT_EQ(Bits(SYSTEM_BASE::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME), Bits(0.033333335f));
    EXPECT_EQ(Bits(SYSTEM::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME), Bits(0.033333335f));
    EXPECT_STREQ(SYSTEM_BASE::DEFAULT_UI_MATERIAL, "Default UI Material");
}

// The layer numbers follow the names of the build the run starts on.
TEST(FrameworkConstantsTest, LayerNumbersAreLookedUpByNameAtEachRun) {
    const struct {
        const char* content;
        int defaultLayer;
        int uiLayer;
    } runs[] = {{"library", 3, 12}, {"empty", 0, 5}, {"library", 3, 12}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.content);
        // Lives for one pass of the loop, so each engine is gone before the next one starts on
        // other content.
        TestEngine engine(TestContent(run.content));
        EXPECT_EQ(LAYER_BASE::DEFAULT, run.defaultLayer);
        EXPECT_EQ(LAYER_BASE::UI, run.uiLayer);
    }
}

}  // namespace
