/*
 * Checks the boards one by one and the controller that raises them in turn. A board slides from
 * its far end to a drawn depth, rests, and slides back; a hit on a ring scores once and sends it
 * away early. The controller keeps the board in play in m_target and raises another when that
 * board's phase is NOTHING. Many tests write the phase, the slide progress and the delay straight
 * into a board, then call OnHit or run a frame, so the order of those steps matters.
 */
#include "modes/minigames/targetboard/TargetBoard.h"

#include "modes/minigames/targetboard/TargerBoardStageBehaviour.h"
#include "modes/minigames/targetboard/TargetBoardController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/StageBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Minigame::TargetBoard;

// The target-board scene of the game: four boards with rings of 10, 20 and 50 on a
// frame that scores nothing.
class TargetBoardTest : public MinigameSceneTest {
protected:
    void SetUp() override {
        MinigameSceneTest::SetUp();
        ASSERT_TRUE(Load("Mini_TargetBoard01"));
        auto* boardStage = dynamic_cast<TargerBoardStageBehaviour*>(stage);
        ASSERT_NE(boardStage, nullptr);
        controller = boardStage->m_controller.Get();
        ASSERT_NE(controller, nullptr);
        // The controller must not repeat a board, which takes at least two to check.
        ASSERT_GE(controller->TargetBoards.size(), 2u);
    }
    static Collider& Part(TargetBoard& board, const char* name) {
        for (Collider* collider : board.gameObject().GetComponentsInChildren<Collider>(true))
            if (collider->gameObject().name == name) return *collider;
        // An unknown name is recorded as a failure, and some collider of the board is returned
        // because the function must give a reference.
        ADD_FAILURE() << "no collider " << name;
        return *board.gameObject().GetComponentInChildren<Collider>(true);
    }
    // Hit marks hang directly under the board they struck, so its direct children are enough to
    // count them.
    static int Marks(const TargetBoard& board) {
        int marks = 0;
        for (const ::Transform* child : board.transform().Children())
            if (child->gameObject().name == "Bullet_Hit_Effect(Clone)") ++marks;
        return marks;
    }

    TargetBoardController* controller = nullptr;
};

TEST_F(TargetBoardTest, TheLevelStartHidesEveryBoardAtItsFarEndAndDrawsAShownDepthOfFifteenFiftyOrEightyFive) {
    std::set<float> depths;
    // Twelve runs over all boards give enough draws for each of the three depths to appear; the
    // set would show any other depth as well.
    for (int run = 0; run < 12; ++run) {
        for (const Ref<TargetBoard>& board : controller->TargetBoards) {
            board->OnBegin();
            depths.insert(board->fEnd);
            EXPECT_FLOAT_EQ(board->transform().localPosition.get().z, board->fStart);
            EXPECT_FALSE(board->enabled());
        }
    }
    EXPECT_EQ(depths, (std::set<float>{15.0f, 50.0f, 85.0f}));
}

TEST_F(TargetBoardTest, ARaisedBoardSlidesInRestsSevenSecondsAndSlidesBackOut) {
    TargetBoard* board = controller->m_target.Get();
    ASSERT_NE(board, nullptr) << "the first board rises in the first frame";
    EXPECT_EQ(board->GetAction(), ACTION::IN);
    const float shown = board->fEnd;
    const auto z = [&] { return board->transform().localPosition.get().z; };
    game->RunSeconds(0.5f);
    // The depth falls as the board comes in, from fStart down to the smaller fEnd, so half way it
    // lies strictly between them.
    EXPECT_LT(z(), board->fStart);
    EXPECT_GT(z(), shown);
    game->RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(z(), shown);
    // The phase is OUT from the moment the rest begins; what tells resting from sliding out is the
    // delay still to run.
    EXPECT_EQ(board->GetAction(), ACTION::OUT);
    game->RunSeconds(6.8f);   // 7.9 s in: still resting
    EXPECT_FLOAT_EQ(z(), shown);
    // At 8.5 s the rest is over and the board is sliding out; 0.6 s later, at 9.1 s, it is back at
    // its far end.
    game->RunSeconds(0.6f);
    EXPECT_GT(z(), shown);
    game->RunSeconds(0.6f);
    EXPECT_NE(controller->m_target.Get(), board) << "the next board is another one";
    EXPECT_FLOAT_EQ(z(), board->fStart);
    EXPECT_EQ(board->GetAction(), ACTION::NOTHING);
    EXPECT_FALSE(board->enabled());
}

// The first group of fields is the state put into the board before the shot, and the fields after
// the part name are what OnHit must return, add and leave behind.
struct HitCase {
    const char* name;
    ACTION phase;
    float fLerp;
    float delay;
    bool enabled;
    bool alive;
    const char* part;   // the collider struck
    bool counts;
    int scored;
    int marks;
    float fLerpAfter;
    float delayAfter;
    bool aliveAfter;
};

// A scoring hit sets the delay to 1 and the phase to OUT. Caught sliding in at 0.6, the progress
// goes back to 0 so that the way out starts afresh; caught sliding out, it stays at 0.4. The frame
// gets a mark but changes nothing else, while a board that has scored or is out of play gets no
// mark. The last row shows that the phase, not the enabled flag, decides whether a hit counts.
const HitCase hitCases[] = {
    {"RingWhileSlidingIn", ACTION::IN, 0.6f, 0.0f, true, true, "Ring20", true, 20, 1, 0.0f, 1.0f, false},
    {"BullseyeWhileResting", ACTION::OUT, 0.0f, 5.0f, true, true, "Ring50", true, 50, 1, 0.0f, 1.0f, false},
    {"OuterRingWhileSlidingOut", ACTION::OUT, 0.4f, 0.0f, true, true, "Ring10", true, 10, 1, 0.4f, 1.0f, false},
    {"FrameWithoutARing", ACTION::OUT, 0.0f, 5.0f, true, true, "Frame", false, 0, 1, 0.0f, 5.0f, true},
    {"RingOfABoardThatScored", ACTION::OUT, 0.4f, 0.0f, true, false, "Ring50", false, 0, 0, 0.4f, 0.0f, false},
    {"RingOfAHiddenBoard", ACTION::NOTHING, 0.0f, 0.0f, false, true, "Ring50", false, 0, 0, 0.0f, 0.0f, true},
    {"RingOfABoardStoppedBetweenSlides", ACTION::IN, 1.0f, 0.0f, false, true, "Ring20", true, 20, 1, 0.0f, 1.0f, false},
};

class TargetBoardHits : public TargetBoardTest, public testing::WithParamInterface<HitCase> {};

TEST_P(TargetBoardHits, ScoreTheStruckRingOnceAndSendTheBoardAway) {
    const HitCase& row = GetParam();
    TargetBoard& board = *controller->m_target.Get();
    // The phase goes in first, so that the progress and the delay of the row are written last and
    // stand when the shot comes.
    board.SetAction(row.phase);
    board.fLerp = row.fLerp;
    board.delay = row.delay;
    board.Enable(row.enabled);
    board.isLife = row.alive;
    const int before = stage->nScore;

    // No frame runs after the hit, so the progress and the delay can be compared with the row
    // before the board moves on.
    EXPECT_EQ(board.OnHit(HitOn(Part(board, row.part))), row.counts);
    EXPECT_EQ(stage->nScore - before, row.scored);
    EXPECT_EQ(Marks(board), row.marks);
    EXPECT_EQ(board.isLife, row.aliveAfter);
    EXPECT_FLOAT_EQ(board.fLerp, row.fLerpAfter);
    EXPECT_FLOAT_EQ(board.delay, row.delayAfter);
    if (row.counts) {
        EXPECT_EQ(board.GetAction(), ACTION::OUT);
        EXPECT_TRUE(board.enabled());
        // The mark hangs under the board and so travels with it as it slides away.
        EXPECT_EQ(board.hitposition.Get()->parent(), &board.transform());
    } else {
        EXPECT_EQ(board.GetAction(), row.phase);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, TargetBoardHits, testing::ValuesIn(hitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetBoardTest, RaisingABoardAgainRemovesOnlyItsLastHitMark) {
    TargetBoard& board = *controller->m_target.Get();
    game->RunSeconds(1.2f);   // resting
    ASSERT_EQ(board.GetAction(), ACTION::OUT);
    // The frame is struck before the ring, since the ring hit ends the board's life and later hits
    // would leave no mark.
    EXPECT_FALSE(board.OnHit(HitOn(Part(board, "Frame"))));
    ASSERT_TRUE(board.OnHit(HitOn(Part(board, "Ring20"))));
    game->RunFrames(1);
    ASSERT_EQ(Marks(board), 2);
    board.Enable(false);
    board.ON();
    // The marks are counted after a frame, which leaves time for a removal that is carried out at
    // the end of the frame.
    game->RunFrames(1);
    EXPECT_EQ(Marks(board), 1) << "the frame's mark stays";
    EXPECT_TRUE(board.isLife);
}

TEST_F(TargetBoardTest, TheControllerNeverRaisesTheSameBoardTwiceInARow) {
    std::set<const TargetBoard*> raised;
    // Forty turns give every board a chance to be drawn, which the last check needs.
    for (int turn = 0; turn < 40; ++turn) {
        TargetBoard* last = controller->m_target.Get();
        ASSERT_NE(last, nullptr);
        raised.insert(last);
        // Stop the board in play; in the next frame no board is in play.
        last->Enable(false);
        last->SetAction(ACTION::NOTHING);
        game->RunFrames(1);
        EXPECT_NE(controller->m_target.Get(), last);
        EXPECT_EQ(controller->m_target->GetAction(), ACTION::IN);
    }
    EXPECT_EQ(raised.size(), controller->TargetBoards.size()) << "every board comes in turn";
}

TEST_F(TargetBoardTest, ABoardInPlayHoldsTheNextBackAndSuccessStopsTheRaisingForGood) {
    auto* minigame = dynamic_cast<Minigame::MinigameStageBehaviour*>(stage);
    TargetBoard* first = controller->m_target.Get();
    // Disabled while resting between its slides, but not out of play: still its turn.
    first->Enable(false);
    // The board is disabled in both halves of this test; only the phase differs, so it is the
    // phase that keeps the controller waiting.
    first->SetAction(ACTION::OUT);
    game->RunFrames(2);
    EXPECT_EQ(controller->m_target.Get(), first);

    minigame->isTimer = true;
    // A timed stage with no seconds left counts as a success. The board is freed only after that,
    // so a controller that ignored the success would raise another one in the next frames.
    minigame->fSecond = 0.0f;
    first->SetAction(ACTION::NOTHING);
    game->RunFrames(3);
    EXPECT_EQ(controller->m_target.Get(), first);
    for (const Ref<TargetBoard>& board : controller->TargetBoards) EXPECT_FALSE(board->IsAction());
}

TEST_F(TargetBoardTest, ALoneBoardIsRaisedAgainWithoutStallingTheFrame) {
    TargetBoard* lone = controller->m_target.Get();
    // With one board in the list there is none that differs from the last, so the rule against
    // repeats has to give way or the search would never end.
    controller->TargetBoards = {lone};
    lone->Enable(false);
    lone->SetAction(ACTION::NOTHING);
    game->RunFrames(1);
    EXPECT_EQ(controller->m_target.Get(), lone);
    EXPECT_EQ(lone->GetAction(), ACTION::IN);
    EXPECT_TRUE(lone->enabled());
}

}  // namespace
