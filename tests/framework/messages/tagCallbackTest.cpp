/*
 * Checks the life of a tagCallback record: filled by constructor or Set, run by Call, emptied by
 * Reset or by Call itself unless told to keep its values. Calls arrive either at a component on a
 * scene object or at a free function, and both keep the arguments they got, so the tests can
 * compare them with the boxes passed in. The free function writes to a list shared by the whole
 * file, which the fixture clears around each test.
 */
#include "framework/messages/tagCallback.h"

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

struct Received {
    Var wParam;
    Var lParam;
};

// Keeps every call it receives; can store a new call into a record while it runs.
class Answerer : public Behaviour {
public:
    std::vector<Received> calls;
    // When set, Answer stores a new call to Other in this record while the record is still inside
    // Call. The record must outlive the call.
    tagCallback* rearm = nullptr;

    void Answer(Var wParam, Var lParam) {
        calls.push_back({wParam, lParam});
        if (rearm) rearm->Set(Callback(this, &Answerer::Other), Var::Box(99));
    }
    void Other(Var wParam, Var lParam) { calls.push_back({wParam, lParam}); }
};

// Global because a free function has no object to keep its calls in.
std::vector<Received> freeCalls;
void FreeAnswer(Var wParam, Var lParam) { freeCalls.push_back({wParam, lParam}); }

class TagCallbackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        freeCalls.clear();
        answerer = &GameObject::Create("Answerer").AddComponent<Answerer>();
    }
    void TearDown() override {
        // Drops the boxed arguments before the engine is torn down.
        freeCalls.clear();
        EngineTest::TearDown();
    }
    // Builds a new Callback each time; the tests rely on two of them comparing equal when object
    // and method are the same.
    Callback Answer() { return Callback(answerer, &Answerer::Answer); }
    Answerer* answerer = nullptr;
};

TEST_F(TagCallbackTest, AnEmptyRecordHasNoCallAndCallingItDoesNothing) {
    tagCallback record;
    EXPECT_FALSE(record.Is());
    record.Call();
    record.Call(false);
    EXPECT_FALSE(record.Is());
}

TEST_F(TagCallbackTest, TheConstructorKeepsItsValuesOnlyWithACallback) {
    const Var w = Var::Box(1), l = Var::Box(std::string("two"));
    const tagCallback kept(Answer(), w, l);
    EXPECT_TRUE(kept.Is());
    EXPECT_EQ(kept.func, Answer());
    EXPECT_EQ(kept.wParam, w);
    EXPECT_EQ(kept.lParam, l);

    // Without a callback the arguments are dropped too, so a record never holds arguments it
    // cannot deliver.
    const tagCallback dropped(Callback(), w, l);
    EXPECT_FALSE(dropped.Is());
    EXPECT_TRUE(dropped.wParam.IsEmpty());
    EXPECT_TRUE(dropped.lParam.IsEmpty());
}

TEST_F(TagCallbackTest, SetReplacesAllThreeValuesAndAnEmptyCallbackChangesNothing) {
    const Var w = Var::Box(1), l = Var::Box(2);
    tagCallback record(Answer(), w, l);

    // Ignored as a whole: the new arguments 3 and 4 do not reach the record either.
    record.Set(Callback(), Var::Box(3), Var::Box(4));
    EXPECT_EQ(record.func, Answer());
    EXPECT_EQ(record.wParam, w);
    EXPECT_EQ(record.lParam, l);

    // A new callback without arguments clears the old arguments too.
    record.Set(Callback(&FreeAnswer));
    EXPECT_EQ(record.func, Callback(&FreeAnswer));
    EXPECT_TRUE(record.wParam.IsEmpty());
    EXPECT_TRUE(record.lParam.IsEmpty());
}

TEST_F(TagCallbackTest, CallPassesTheArgumentsAndThenEmptiesTheRecord) {
    const Var w = Var::Box(5), l = Var::Box(std::string("five"));
    tagCallback record(Answer(), w, l);
    record.Call();

    ASSERT_EQ(answerer->calls.size(), 1u);
    EXPECT_EQ(answerer->calls[0].wParam, w);
    EXPECT_EQ(answerer->calls[0].lParam, l);
    EXPECT_FALSE(record.Is());
    EXPECT_TRUE(record.wParam.IsEmpty());
    EXPECT_TRUE(record.lParam.IsEmpty());
    // The first call emptied the record, so this one delivers nothing and the count stays at 1.
    record.Call();
    EXPECT_EQ(answerer->calls.size(), 1u);
}

TEST_F(TagCallbackTest, CallWithoutResetKeepsTheRecordForAnotherCall) {
    const Var w = Var::Box(5);
    tagCallback record(Callback(&FreeAnswer), w);
    record.Call(false);
    // Passing false skips the reset, so the same argument is delivered a second time.
    record.Call(false);

    ASSERT_EQ(freeCalls.size(), 2u);
    EXPECT_EQ(freeCalls[1].wParam, w);
    EXPECT_TRUE(freeCalls[1].lParam.IsEmpty());
    EXPECT_TRUE(record.Is());
    EXPECT_EQ(record.wParam, w);
}

// The reset comes after the call: a call stored into the record by the callback
// itself is emptied with it.
TEST_F(TagCallbackTest, ACallStoredByTheCallbackItselfIsEmptiedByTheReset) {
    tagCallback record(Answer());
    answerer->rearm = &record;
    // Answer stores Other with 99 during this call, and the reset that follows wipes it.
    record.Call();
    EXPECT_FALSE(record.Is());
    EXPECT_TRUE(record.wParam.IsEmpty());

    answerer->calls.clear();
    record.Set(Answer());
    // The same exchange without the reset: the stored call to Other survives and has not run yet.
    record.Call(false);
    EXPECT_EQ(record.func, Callback(answerer, &Answerer::Other));
    ASSERT_TRUE(record.wParam.Is<int>());
    EXPECT_EQ(record.wParam.As<int>(), 99);
}

TEST_F(TagCallbackTest, ResetEmptiesCallbackAndArguments) {
    tagCallback record(Answer(), Var::Box(1), Var::Box(2));
    record.Reset();
    EXPECT_FALSE(record.Is());
    EXPECT_TRUE(record.wParam.IsEmpty());
    EXPECT_TRUE(record.lParam.IsEmpty());
    record.Call();
    EXPECT_TRUE(answerer->calls.empty());
}

TEST_F(TagCallbackTest, TheTextJoinsCallbackAndArgumentsAndLeavesMissingPartsOut) {
    // The text is the callback's name, then "( ", the first argument, ", ", the second and ")". A
    // missing part leaves its separators in place, so an empty record still gives "( , )". A free
    // function appears as "function", a member callback under its class name.
    const struct {
        const char* label;
        tagCallback record;
        std::string expected;
    } cases[] = {
        {"empty", tagCallback(), "( , )"},
        {"both arguments", tagCallback(Callback(&FreeAnswer), Var::Box(3), Var::Box(std::string("x"))),
         "function( 3, x)"},
        {"no first argument", tagCallback(Callback(&FreeAnswer), Var(), Var::Box(std::string("x"))), "function( , x)"},
        {"no arguments", tagCallback(Callback(&FreeAnswer)), "function( , )"},
        {"member callback", tagCallback(Answer(), Var::Box(7)), "Answerer( 7, )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.record.ToString(), c.expected);
    }
}

}  // namespace
