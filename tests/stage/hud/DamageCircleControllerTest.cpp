/*
 * Checks the two halves of the damage display apart from each other: the choice of a screen side
 * from a point and the centre, and the fade of a single arc. The side is a plain calculation and
 * is tested from a table without any objects. The fade needs an image and an arc on the same
 * object, and a frame must run before the arc is first switched on.
 */
#include "stage/hud/DamageCircleController.h"

#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class DamageCircleControllerTest : public EngineTest {};

using Side = DamageCircle::Side;

TEST_F(DamageCircleControllerTest, TheArcIsOnTheSideOfTheScreenTheEnemyIsOn) {
    const Vector2 centre(540.0f, 960.0f);
    // A point 300 pixels from the centre, with the angle counted from the right towards the top,
    // as y grows upwards on the screen.
    auto at = [&](float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return centre + 300.0f * Vector2(std::cos(radians), std::sin(radians));
    };
    struct Row {
        const char* name;
        Vector2 point;
        Side side;
    };
    // The sides meet at the diagonals, so rows lie half a degree to either side: 44.5 is still
    // RIGHT and 45.5 is UP. The centre itself has no direction and must still give an answer,
    // LEFT.
    const Row rows[] = {
        {"straight above", at(90.0f), Side::UP},
        {"straight below", at(-90.0f), Side::DOWN},
        {"exactly right", at(0.0f), Side::RIGHT},
        {"exactly left", at(180.0f), Side::LEFT},
        {"30 degrees above on the right", at(30.0f), Side::RIGHT},
        {"60 degrees above on the right", at(60.0f), Side::UP},
        {"30 degrees below on the left", at(210.0f), Side::LEFT},
        {"just under 45 degrees above on the right", at(44.5f), Side::RIGHT},
        {"just over 45 degrees above on the right", at(45.5f), Side::UP},
        {"just over 45 degrees below on the left", at(225.5f), Side::DOWN},
        {"just under 45 degrees below on the left", at(224.5f), Side::LEFT},
        {"at the centre", centre, Side::LEFT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DamageCircle::SideOf(row.point, centre), row.side);
    }
}

TEST_F(DamageCircleControllerTest, AFlashFadesOutInAThirdOfASecondAndASecondHitRestartsIt) {
    GameObject& canvas = GameObject::Create("Arc");
    Image& image = canvas.AddComponent<Image>();
    DamageArc& arc = canvas.AddComponent<DamageArc>();
    game->RunFrames(1);
    arc.ON(Vector3(0.0f));
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    game->RunSeconds(0.2f);
    // A linear fade over a third of a second leaves 1 - 0.2 * 3 = 0.4; the tolerance covers the
    // length of a frame.
    EXPECT_NEAR(image.color.a, 0.4f, 0.06f);
    arc.ON(Vector3(0.0f));
    // Full at once, with no frame in between, although the first fade had not finished.
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    // Longer than the third of a second counted from the second hit.
    game->RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_TRUE(canvas.activeSelf()) << "the arc stays shown at alpha 0 until the circles are reset";
}

}  // namespace
