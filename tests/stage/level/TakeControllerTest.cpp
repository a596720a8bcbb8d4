// The shooting positions of a generated level with several: the level starts at the
// first (which lists no targets), each move shows the next position's targets while
// the avatar runs over the walkway, the arrival puts it in cover, and the player's
// release moves on only when nothing holds it back.

#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/UserInterface.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/shop/ViewShop.h"
#include "platform/input/Input.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/EventSystem.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/level/TakeMarkers.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using HUD = InterfaceEventListener;

// "Stage03_Desert": five targets, three to a position, so three positions.
class TakeLevelTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    // The order matters: the game boots to the main UI, then the stage loads, and only then does a
    // TakeController exist to be fetched. A failed ASSERT here ends the setup, and GoogleTest then
    // skips the test body, so the tests can use takes without a null check.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 5));
        takes = TakeController::Get();
        ASSERT_NE(takes, nullptr);
        // The five targets fill two positions, 3 + 2, and the first position lists none, which
        // makes three.
        ASSERT_EQ(takes->Takes.size(), 3u);
        ASSERT_NE(PlayerCharacterBehaviour::Get(), nullptr);
    }
    // Moves on and lets the avatar run until it arrives; false when it does not.
    bool MoveOn() {
        // Next starts the run at once. When no run is under way right after it, the call returns
        // false here, because the wait below would otherwise succeed immediately and hide that
        // nothing moved. The wait itself gives up after 900 frames.
        TakeController::Next(true);
        if (!TakeController::IsTakeAction()) return false;
        return game->RunUntil([] { return !TakeController::IsTakeAction(); }, 900);
    }
    // Kills through funcDead instead of aimed shots, so no bullets or input are involved. Targets
    // that are not a HumanBehaviour are passed over.
    static void KillTargetsOf(const TakeBehaviour& take) {
        for (const Ref<TargetBehaviour>& target : take.Targets)
            if (auto* human = dynamic_cast<HumanBehaviour*>(target.Get())) human->funcDead();
    }
    // Height is left out, so a slope or a pivot offset does not count: (0, 2, 0) and (3, 9, 4) are
    // 5 apart.
    static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    TakeController* takes = nullptr;
};

TEST_F(TakeLevelTest, EveryHumanBelongsToOneLaterPositionAndIsHiddenUntilItsMove) {
    const TakeBehaviour* first = takes->Get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Targets.empty()) << "targets of the first position would never be shown";
    std::vector<const TargetBehaviour*> listed;
    // The loop starts at 1 because the first position was just shown to be empty.
    for (int i = 1; i < 3; ++i)
        for (const Ref<TargetBehaviour>& target : takes->Get(i)->Targets) listed.push_back(target.Get());
    std::vector<const TargetBehaviour*> humans;
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans) {
        humans.push_back(human.Get());
        EXPECT_FALSE(human->gameObject().activeSelf()) << human->gameObject().name;
    }
    // The match is one to one in any order, so a human listed by two positions fails it just as
    // one listed by none does.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(humans));
    EXPECT_EQ(TakeController::GetTargetTotals(), 5);
    EXPECT_EQ(TakeController::GetLifes(), 5) << "the hidden targets of the positions ahead are counted";
}

// One row for each position in the order they are reached. nIndex counts from 1 while Get counts
// from 0, so index 3 belongs to Get(2).
struct IndexRow {
    int index;      // nIndex after the moves
    bool first;     // IsFirstTake
    bool last;      // IsLastTake
};

// All rows run on the same loaded level, each starting where the previous one ended, so they
// cannot be reordered.
TEST_F(TakeLevelTest, TheIndexCountsThePositionsStartedAndMarksTheFirstAndTheLast) {
    const IndexRow rows[] = {{1, true, false}, {2, false, false}, {3, false, true}};
    EXPECT_THAT(game->traces, testing::Contains("trace: take 1"));
    for (const IndexRow& row : rows) {
        SCOPED_TRACE(row.index);
        // Row 1 checks the state straight after loading. The later rows clear the current position
        // and move first; for row 2 the kill has nothing to do, as the first position lists no
        // targets.
        if (row.index > 1) {
            KillTargetsOf(*takes->Current());
            ASSERT_TRUE(MoveOn());
            EXPECT_THAT(game->traces, testing::Contains("trace: take " + std::to_string(row.index)));
        }
        EXPECT_EQ(takes->nIndex, row.index);
        EXPECT_EQ(takes->Current(), takes->Get(row.index - 1));
        EXPECT_EQ(TakeController::IsFirstTake(), row.first);
        EXPECT_EQ(TakeController::IsLastTake(), row.last);
        // The first position is exempt because it has no targets that could keep it incomplete.
        EXPECT_FALSE(TakeController::IsTakeComplete() && row.index > 1) << "its targets live";
    }
    // One move past the last leaves no current position and stays at the count.
    KillTargetsOf(*takes->Current());
    EXPECT_EQ(TakeController::Next(true), nullptr);
    EXPECT_EQ(takes->nIndex, 3);
    EXPECT_TRUE(TakeController::IsLastTake());
    // With no current position the question about a single position answers false, while the
    // question about the whole level answers true.
    EXPECT_FALSE(TakeController::IsTakeComplete());
    EXPECT_TRUE(TakeController::IsComplete());
}

TEST_F(TakeLevelTest, AMoveShowsTheNextTargetsRunsTheAvatarThereAndRemovesThePreviousBodies) {
    TakeBehaviour* second = takes->Get(1);
    TakeController::Next(true);
    // Checked before any frame runs: the targets appear with the call itself, not with the
    // arrival, and those of the position after stay hidden.
    for (const Ref<TargetBehaviour>& target : second->Targets) EXPECT_TRUE(target->gameObject().activeSelf());
    for (const Ref<TargetBehaviour>& target : takes->Get(2)->Targets) EXPECT_FALSE(target->gameObject().activeSelf());
    PlayerCharacterBehaviour& avatar = *PlayerCharacterBehaviour::Get();
    const Vector3 start = avatar.GetPosition();
    game->RunFrames(10);
    EXPECT_GT(FlatDistance(avatar.GetPosition(), start), 0.1f) << "the avatar runs behind its agent";
    ASSERT_TRUE(game->RunUntil([] { return !TakeController::IsTakeAction(); }, 900));
    EXPECT_LE(FlatDistance(avatar.GetPosition(), second->GetPosition()), TakeBehaviour::kArrivalDistance);
    ASSERT_NE(avatar.Animator(), nullptr);
    EXPECT_FALSE(avatar.Animator()->GetBool("Run"));
    EXPECT_TRUE(avatar.Animator()->GetBool("Hiding"));

    // The references are copied, so the check after the move does not depend on what the position
    // does with its own list.
    std::vector<Ref<TargetBehaviour>> bodies = second->Targets;
    KillTargetsOf(*second);
    ASSERT_TRUE(MoveOn());
    // One more frame lets the destruction take effect before the references are tested.
    game->RunFrames(1);
    for (const Ref<TargetBehaviour>& body : bodies) EXPECT_FALSE(body) << "destroyed with the move on";
}

TEST_F(TakeLevelTest, TheBulletBonusCountsTheHiddenTargetsOfThePositionsAhead) {
    // The setup has already loaded the stage without this variant, so the game starts over and the
    // flag is set between the boot and the load. The pointer in takes dates from before the
    // restart, which is why the controller is fetched anew below.
    game->Restart();
    ASSERT_TRUE(BootUntilMainUI(*game));
    ABTest::BulletPlus3 = true;
    ASSERT_TRUE(LoadStageWithTargets(*game, 5));
    ASSERT_NE(TakeController::Get(), nullptr);
    EXPECT_EQ(PlayerBehaviour::Lifes(), 5 + 3);
}

// A release in this frame moves on only when every gate holds.
struct GateRow {
    // Also gives the test its name, so it must be unique among the rows.
    const char* name;
    std::function<void()> close;   // undoes one gate; nothing for the open case
    bool movesOn;
};

// GoogleTest finds this overload when it prints the parameter; a struct holding a std::function
// would otherwise be shown as raw bytes.
void PrintTo(const GateRow& row, std::ostream* out) { *out << row.name; }

class TakeReleaseTest : public TakeLevelTest, public testing::WithParamInterface<GateRow> {};

// Each row closes one gate and leaves the rest open, so a move in a closed row points at that
// gate. The closing function runs twice in a test and has to bear that.
TEST_P(TakeReleaseTest, AReleaseQueuesTheMoveOnlyThroughEveryGate) {
    game->RunSeconds(1.1f);   // the stage's first second
    HUD::SnipeScreen(false);
    UserInterface::active = true;
    GetParam().close();
    // Names the expected call, so the test can find it in the queue before it runs.
    const Callback next(takes, &TakeController::funcNext);
    const Vector2 corner(5.0f, 5.0f);
    game->input.MouseDown(0, corner);
    // The press gets a frame of its own, so the release arrives in a later one.
    game->RunFrames(1);
    GetParam().close();   // a gate the press itself may have changed
    game->input.MouseUp(0, corner);
    game->RunFrames(1);
    EXPECT_EQ(MessageQueue::Is(next), GetParam().movesOn);
    if (GetParam().movesOn) {
        game->RunFrames(2);
        EXPECT_EQ(takes->nIndex, 2) << "the queued move ran a frame later";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, TakeReleaseTest,
    testing::Values(GateRow{"all open", [] {}, true},
                    GateRow{"input gate closed", [] { UserInterface::active = false; }, false},
                    GateRow{"snipe screen shown", [] { HUD::SnipeScreen(true); }, false},
                    GateRow{"shop open", [] { ViewShop::ON(); }, false},
                    GateRow{"a button selected",
                            [] {
                                if (EventSystem* events = EventSystem::current())
                                    events->currentSelectedGameObject = &GameObject::Create("Button");
                            },
                            false},
                    GateRow{"the position not cleared",
                            [] {
                                TakeController& takes = *TakeController::Get();
                                // The second call finds nIndex at 2 and does nothing; without this
                                // check it would move on again and spoil the expected state.
                                if (takes.nIndex == 1) {
                                    TakeController::Next(true);
                                    takes.Current()->End();
                                }
                            },
                            false}),
    [](const testing::TestParamInfo<GateRow>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "shop
        // open" becomes "shop_open".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST_F(TakeLevelTest, AReleaseInTheStagesFirstSecondOrDuringARunDoesNotMoveOn) {
    HUD::SnipeScreen(false);
    // Guards the next check: on an older stage it would no longer be about the first second.
    ASSERT_LT(StageBehaviour::Get()->Since(), 1.0f);
    EXPECT_FALSE(takes->AllowNext());
    game->RunSeconds(1.1f);
    // Closed again after the wait, so the snipe screen cannot be what holds the release back.
    HUD::SnipeScreen(false);
    EXPECT_TRUE(takes->AllowNext());
    TakeController::Next(true);
    ASSERT_TRUE(TakeController::IsTakeAction());
    EXPECT_FALSE(takes->AllowNext()) << "the avatar is still running";
}

}  // namespace
