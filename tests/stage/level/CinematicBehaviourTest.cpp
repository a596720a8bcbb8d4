// One cinematic shot: complete once no enemy of its group lives, its scenery shown
// while it plays, and its object gone when its timeline stops.

#include "stage/level/CinematicBehaviour.h"

#include "platform/animation/PlayableDirector.h"
#include "platform/scene/GameObject.h"
#include "stage/level/CinematicController.h"
#include "stage/level/LAYER.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/stage/level/CinematicShots.h"

#include <gtest/gtest.h>

namespace {

// Build takes one number of enemies for each shot, so {0, 3} makes an empty shot and one of three.
// Shot and Enemy address them by zero-based indices.
class CinematicBehaviourTest : public CinematicShotsTest {};

TEST_F(CinematicBehaviourTest, AShotIsCompleteWhenNoMemberOfItsGroupLives) {
    Build({0, 3});
    EXPECT_TRUE(Shot(0).IsComplete()) << "an empty group";
    CinematicBehaviour& shot = Shot(1);
    struct Row {
        const char* what;
        bool first, second, third;
        bool complete;
    };
    const Row rows[] = {{"all alive", true, true, true, false},
                        {"one alive", false, true, false, false},
                        {"the last alive", false, false, true, false},
                        {"none alive", false, false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Enemy(1, 0).isLife = row.first;
        Enemy(1, 1).isLife = row.second;
        Enemy(1, 2).isLife = row.third;
        EXPECT_EQ(shot.IsComplete(), row.complete);
    }
    // A member that is gone counts as dead.
    Enemy(1, 2).isLife = true;
    // The member is marked alive first, so only its disappearance can complete the shot. Destroy
    // takes effect later, hence the frame.
    Object::Destroy(&Enemy(1, 2).gameObject());
    game->RunFrames(1);
    EXPECT_TRUE(shot.IsComplete());
}

TEST_F(CinematicBehaviourTest, TakingTheShotActivatesItsEnemies) {
    Build({2});
    // One enemy is off and the other on, so taking the shot must work from either state.
    Enemy(0, 0).gameObject().SetActive(false);
    Shot(0).OnTake();
    EXPECT_TRUE(Enemy(0, 0).gameObject().activeSelf());
    EXPECT_TRUE(Enemy(0, 1).gameObject().activeSelf());
}

TEST_F(CinematicBehaviourTest, TheShotDeactivatesItselfWhenItsTimelineEnds) {
    CinematicController& controller = Build({1, 1});
    // Lets the first shot's brief showing at creation end before it is played properly.
    game->RunFrames(2);
    controller.Next();
    CinematicBehaviour& shot = Shot(0);
    PlayableDirector* director = shot.m_playabledirector.Get();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->isPlaying());
    const double length = director->duration();
    ASSERT_GT(length, 0.5);
    // Stops 0.2 s before the end; the 0.4 s below then go 0.2 s past it. The length check above
    // keeps this time positive.
    game->RunSeconds(static_cast<float>(length) - 0.2f);
    EXPECT_TRUE(shot.gameObject().activeSelf());
    game->RunSeconds(0.4f);
    EXPECT_FALSE(shot.gameObject().activeSelf());
    EXPECT_EQ(layers[0]->layer, LAYER::TARGET) << "its actors stay where they can be hit";
    // A stop from nowhere is ignored.
    controller.Next();
    // The shot has to be playing for this to mean anything; Next starts it even though the first
    // shot's enemy still lives.
    Shot(1).OnStop(nullptr);
    EXPECT_TRUE(Shot(1).gameObject().activeSelf());
}

}  // namespace
