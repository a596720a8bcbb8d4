// The city stage's scripted props wait disabled until the scene enables them; then
// one jumps to its fixed height and the other falls under physics, both leaving
// their parent where they stand.

#include "stage/level/Stage03_City04_Action01.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class Stage03_City04_Action01Test : public EngineTest {};

TEST_F(Stage03_City04_Action01Test, TheJumpWaitsForTheSceneThenLeavesItsParentAndRisesToItsHeightInAMoment) {
    GameObject& holder = GameObject::Create("Holder");
    // The holder is away from the origin so that local and world positions differ: (4, 2, 6) plus
    // (1, 0, 1) puts the prop at (5, 2, 7).
    holder.transform().localPosition = Vector3(4.0f, 2.0f, 6.0f);
    GameObject& prop = GameObject::Create("Prop");
    prop.transform().SetParent(&holder.transform(), false);
    prop.transform().localPosition = Vector3(1.0f, 0.0f, 1.0f);
    Stage03_City04_Action01& jump = prop.AddComponent<Stage03_City04_Action01>();
    // Half a second is longer than the whole jump takes, so a jump that started by itself would
    // show here.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(jump.enabled());
    EXPECT_EQ(prop.transform().parent(), &holder.transform()) << "nothing happens before the scene enables it";

    jump.SetEnabled(true);
    game->RunFrames(1);
    EXPECT_EQ(prop.transform().parent(), nullptr);
    game->RunSeconds(0.1f);
    // Still on its way after a tenth of a second, so the prop rises over several frames and is not
    // simply placed at its height.
    EXPECT_LT(prop.transform().position().y, 16.61966f);
    game->RunSeconds(0.1f);
    // World x and z are still 5 and 7: leaving the parent keeps the place, and only the height
    // changes.
    EXPECT_LT(glm::distance(prop.transform().position(), Vector3(5.0f, 16.61966f, 7.0f)), 1e-3f);
}

TEST_F(Stage03_City04_Action01Test, TheDropWaitsForTheSceneThenFallsUnderPhysics) {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& prop = GameObject::Create("Prop");
    prop.transform().SetParent(&holder.transform(), false);
    prop.transform().localPosition = Vector3(0.0f, 10.0f, 0.0f);
    Stage03_City04_Action02& drop = prop.AddComponent<Stage03_City04_Action02>();
    game->RunSeconds(0.3f);
    // The body is added only on enabling, so until then physics has nothing to pull down.
    EXPECT_EQ(prop.GetComponent<Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(prop.transform().position().y, 10.0f);

    drop.SetEnabled(true);
    game->RunSeconds(0.5f);
    EXPECT_EQ(prop.transform().parent(), nullptr);
    EXPECT_NE(prop.GetComponent<Rigidbody>(), nullptr);
    // Free fall over half a second covers about 1.2 m, from 10 to roughly 8.8, so 9 leaves some
    // margin.
    EXPECT_LT(prop.transform().position().y, 9.0f);
}

}  // namespace
