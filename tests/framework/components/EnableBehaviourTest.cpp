/*
 * Checks a component that sets its object's active state to Enabled at the moment given by OnStart
 * and then removes itself. The table switches an object off at each moment and looks at it right
 * after activation and again after one frame, with a tick counter to show whether a frame step
 * came first. Where the moment never acts, the component stays but disables itself.
 */
#include "framework/components/EnableBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Counts the per-frame steps its object gets.
class TickCounter : public Behaviour {
public:
    int ticks = 0;

protected:
    void Tick() override { ++ticks; }
};

struct MomentCase {
    const char* name;
    ENABLE moment;
    bool activeAfterCreation;
    bool activeAfterFirstFrame;
    bool actsBeforeAnyTick;   // the object never got a per-frame step
};

// START and UPDATE both leave the object inactive after one frame. Only the counter tells them
// apart: START acts before any tick, UPDATE lets the object have one.
const MomentCase momentCases[] = {
    {"NothingActsAtCreation", ENABLE::NOTHING, false, false, true},
    {"AwakeActsAtCreation", ENABLE::AWAKE, false, false, true},
    {"EnableNeverActs", ENABLE::ENABLE, true, true, false},
    {"StartActsBeforeTheFirstTick", ENABLE::START, true, false, true},
    {"UpdateActsInTheFirstTick", ENABLE::UPDATE, true, false, false},
    {"EndNeverActs", ENABLE::END, true, true, false},
};

void PrintTo(const MomentCase& row, std::ostream* out) { *out << row.name; }

class EnableBehaviourMoment : public EngineTest, public testing::WithParamInterface<MomentCase> {};

TEST_P(EnableBehaviourMoment, SwitchesItsObjectOffAtItsMoment) {
    const MomentCase& row = GetParam();
    GameObject& object = GameObject::Create("Switched");
    // Both components are added and set up while the object is inactive, so AWAKE finds its values
    // ready when SetActive(true) wakes them.
    object.SetActive(false);
    auto& counter = object.AddComponent<TickCounter>();
    auto& switcher = object.AddComponent<EnableBehaviour>();
    switcher.OnStart = row.moment;
    switcher.Enabled = false;
    const Ref<EnableBehaviour> handle(switcher);
    object.SetActive(true);
    EXPECT_EQ(object.activeSelf(), row.activeAfterCreation);

    game->RunFrames(1);
    EXPECT_EQ(object.activeSelf(), row.activeAfterFirstFrame);
    // Compares two truth values, so the row fails both when a tick is missing and when there is
    // one too many.
    EXPECT_EQ(counter.ticks == 0, row.actsBeforeAnyTick);
    // Enabled is false in every row, so an object that is still active after the frame means that
    // the switch did not act.
    const bool acted = !row.activeAfterFirstFrame;
    EXPECT_EQ(static_cast<bool>(handle), !acted) << "it removes itself once it has acted";
    // The component is read only if it is still there, which is so in the ENABLE and END rows.
    if (handle) {
        EXPECT_FALSE(handle->enabled()) << "after its first frame it switches itself off";
        EXPECT_EQ(handle->OnStart, row.moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EnableBehaviourMoment, testing::ValuesIn(momentCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EnableBehaviourTest : public EngineTest {};

TEST_F(EnableBehaviourTest, ActivatingThroughTheLibraryCancelsAPendingSwitch) {
    GameObject& object = GameObject::Create("Rescued");
    object.SetActive(false);
    auto& switcher = object.AddComponent<EnableBehaviour>();
    switcher.OnStart = ENABLE::UPDATE;
    switcher.Enabled = false;
    // With a plain SetActive(true), an UPDATE switch would turn the object off in its first frame,
    // as the table shows. Activation through the library has to withdraw that switch first.
    LibraryBase::Active(&object);
    game->RunFrames(2);
    EXPECT_TRUE(object.activeSelf()) << "the pending switch-off never ran";
}

}  // namespace
