/*
 * Checks the boxed value Var and the comparable function Callback, which passes two of them to its
 * target. Plain values are equal only when they share a box, while shared records and engine
 * objects are equal when they refer to the same thing. The tests with engine objects also run a
 * frame after Destroy, because only then does a handle read as absent and a bound call do nothing.
 */
#include "platform/core/Var.h"

#include "platform/core/Callback.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Mode { Nothing, Challenge };
struct Record {
    int value = 0;
};

TEST(Var, CopiesShareTheBoxAndEveryBoxIsNew) {
    const Var a = Var::Box(true);
    const Var copy = a;
    const Var b = Var::Box(true);
    EXPECT_TRUE(a == copy);
    EXPECT_FALSE(a == b) << "equal values in two boxes are two references";
    EXPECT_TRUE(Var() == nullptr);
    EXPECT_FALSE(a == nullptr);
}

TEST(Var, TypeTestsAreExactAndReadsOfAnotherTypeAnswerTheDefault) {
    const Var number = Var::Box(3);
    // An enumeration is boxed under its own type, so it does not pass for an int.
    const Var mode = Var::Box(Mode::Challenge);
    auto shared = std::make_shared<Record>(Record{5});
    const Var record = Var::Box(shared);
    EXPECT_TRUE(number.Is<int>());
    EXPECT_FALSE(number.Is<float>());
    // There is no conversion between number types: the boxed 3 reads as 0.0 when asked for as a
    // float.
    EXPECT_EQ(number.As<float>(), 0.0f);
    EXPECT_EQ(number.As<int>(), 3);
    EXPECT_TRUE(mode.Is<Mode>());
    EXPECT_FALSE(mode.Is<int>());
    EXPECT_EQ(mode.As<Mode>(), Mode::Challenge);
    // The box holds the shared pointer, so reading it returns the same record and not a copy.
    EXPECT_EQ(record.As<std::shared_ptr<Record>>().get(), shared.get());
    // A string literal is stored as std::string and must be read as one.
    EXPECT_EQ(Var::Box("text").As<std::string>(), "text");
    EXPECT_EQ(Var().As<int>(), 0);
    EXPECT_EQ(number.ToString(), "3");
    EXPECT_EQ(Var::Box(Vector3(1, 2, 3)).ToString(), "(1.00, 2.00, 3.00)");
}

class VarObjects : public EngineTest {};

TEST_F(VarObjects, EngineObjectsAreTestedByTheirClassAndReadAbsentOnceDestroyed) {
    GameObject& object = GameObject::Create("Boxed");
    const Var boxed = Var::Box(Ref<GameObject>(&object));
    EXPECT_TRUE(boxed.Is<Ref<GameObject>>());
    // For engine objects a base class matches too, unlike the exact test for plain types.
    EXPECT_TRUE(boxed.Is<Ref<Object>>());
    EXPECT_FALSE(boxed.Is<Ref<Transform>>());
    EXPECT_EQ(boxed.As<Ref<GameObject>>().Get(), &object);
    EXPECT_EQ(boxed.ToString(), "Boxed");
    Object::Destroy(&object);
    game->RunFrames(1);
    EXPECT_FALSE(boxed.As<Ref<GameObject>>());
    // ToString follows the object's life: its name while it lives, "null" once it is destroyed.
    EXPECT_EQ(boxed.ToString(), "null");
}

class Target : public Behaviour {
public:
    int calls = 0;
    Var lastW;
    void funcA(Var wParam, Var) {
        ++calls;
        lastW = wParam;
    }
    // Adding 10 where funcA adds 1 makes a call to the wrong method visible in the count.
    void funcB(Var, Var) { calls += 10; }
};

// Shared by the whole program and never reset, so the check for exactly 1 holds only while a
// single call reaches FreeA.
int freeCalls = 0;
void FreeA(Var, Var) { ++freeCalls; }
void FreeB(Var, Var) {}

class CallbackTest : public EngineTest {};

TEST_F(CallbackTest, EqualWhenTheSameFunctionOnTheSameObject) {
    Target& one = GameObject::Create("One").AddComponent<Target>();
    Target& two = GameObject::Create("Two").AddComponent<Target>();
    struct Row {
        const char* name;
        Callback a, b;
        bool equal;
    };
    const Row rows[] = {
        {"same method, same object", Callback(&one, &Target::funcA), Callback(&one, &Target::funcA), true},
        {"other method", Callback(&one, &Target::funcA), Callback(&one, &Target::funcB), false},
        {"other object", Callback(&one, &Target::funcA), Callback(&two, &Target::funcA), false},
        {"same free function", Callback(&FreeA), Callback(&FreeA), true},
        {"other free function", Callback(&FreeA), Callback(&FreeB), false},
        {"free against method", Callback(&FreeA), Callback(&one, &Target::funcA), false},
        {"empty", Callback(), Callback(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.a == row.b, row.equal);
    }
}

TEST_F(CallbackTest, CallsThroughAndDoesNothingOnceItsObjectIsDestroyed) {
    Target& target = GameObject::Create("T").AddComponent<Target>();
    const Callback call(&target, &Target::funcA);
    const Var argument = Var::Box(4);
    call(argument, {});
    EXPECT_EQ(target.calls, 1);
    // Equality here means the same box, so the argument arrived without being boxed again.
    EXPECT_TRUE(target.lastW == argument);
    const Callback freeCall(&FreeA);
    freeCall();
    EXPECT_EQ(freeCalls, 1);
    // This handle keeps the memory of the destroyed component, so its counter can still be read
    // through Raw below.
    Ref<Target> handle = &target;
    Object::Destroy(&target.gameObject());
    game->RunFrames(1);
    call({}, {});
    // The count stays at 1: the second call did not reach the dead target.
    EXPECT_EQ(handle.Raw()->calls, 1);
    // IsSet tells whether a function was given, not whether its object is still alive.
    EXPECT_TRUE(call.IsSet());
}

}  // namespace

namespace {

TEST(Var, ReferencesBoxedApartAreTheSameReferenceWhenTheyHoldTheSameRecord) {
    auto record = std::make_shared<Record>();
    EXPECT_TRUE(Var::Box(record) == Var::Box(record));
    EXPECT_FALSE(Var::Box(record) == Var::Box(std::make_shared<Record>()));
    // Two boxes with equal texts stay different, because a text is compared by its box.
    EXPECT_FALSE(Var::Box(std::string("a")) == Var::Box(std::string("a"))) << "texts are values";
    EXPECT_EQ(Var::Box(1234.567f).ToString(), "1234.567");
    // The float nearest to 0.1 is slightly larger, about 0.1000000015; the text is the short form
    // without those digits.
    EXPECT_EQ(Var::Box(0.1f).ToString(), "0.1");
}

TEST_F(VarObjects, TheSameEngineObjectBoxedTwiceIsTheSameReference) {
    GameObject& object = GameObject::Create("Twice");
    GameObject& other = GameObject::Create("Other");
    EXPECT_TRUE(Var::Box(Ref<GameObject>(&object)) == Var::Box(Ref<GameObject>(&object)));
    EXPECT_FALSE(Var::Box(Ref<GameObject>(&object)) == Var::Box(Ref<GameObject>(&other)));
}

}  // namespace
