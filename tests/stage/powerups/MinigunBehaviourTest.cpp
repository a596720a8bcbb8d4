// The minigun on the shipped rifle rig of a level: the pivot's turns, the kill
// radius around an impact, and the two ends of its fire (targets left: the rifle
// returns; the last human down: the reward view, once, two seconds later).

#include "stage/powerups/MinigunBehaviour.h"

#include "framework/components/UserInterface.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/economy/ItemBehaviour.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/powerups/SnipingPointPivot.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "platform/testing/TestEngine.h"
#include "tests/stage/powerups/ItemsLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MinigunBehaviourTest : public ItemsLevelTest {
protected:
    static SnipingPointPivot* Pivot() {
        PlayerBehaviour* rig = PlayerBehaviour::Get();
        return rig ? rig->Pivot() : nullptr;
    }
    // Where the centre of the view meets the field or a target.
    static Vector3 CentrePoint() {
        RaycastHit hit;
        CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
        EXPECT_TRUE(snipe && CentreRay::Cast(*snipe, hit));
        return hit.point;
    }
    // Uses a minigun through the HUD's button, as a click would.
    void UseMinigun() {
        ItemBehaviour* button = Button(ITEM::MINIGUN);
        ASSERT_NE(button, nullptr);
        Item::In(ITEM::MINIGUN, 1);
        UserInterface::active = true;
        button->OnClick();
    }
};

TEST_F(MinigunBehaviourTest, ThePivotTurnsAwayInHalfASecondKeepsAwayOnASecondHideAndComesBack) {
    SnipingPointPivot* pivot = Pivot();
    ASSERT_NE(pivot, nullptr);
    ASSERT_NE(pivot->Weapon(), nullptr);
    ASSERT_NE(pivot->Minigun(), nullptr);
    pivot->transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    pivot->Hide();
    game->RunSeconds(0.25f);
    EXPECT_TRUE(pivot->enabled()) << "still turning at a quarter second";
    game->RunSeconds(0.3f);
    EXPECT_FALSE(pivot->enabled());
    Vector3 angles = pivot->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 270.0f, 0.5f);
    EXPECT_NEAR(angles.x, 10.0f, 0.5f) << "the pitch is kept";
    pivot->Hide();
    game->RunSeconds(0.6f);
    angles = pivot->transform().localEulerAngles();
    EXPECT_NEAR(angles.y, 270.0f, 0.5f);
    pivot->Show();
    game->RunSeconds(0.6f);
    const Quaternion rest = pivot->transform().localRotation;
    EXPECT_NEAR(std::abs(glm::dot(rest, Rotation::Identity())), 1.0f, 1e-4f);
}

TEST_F(MinigunBehaviourTest, AnImpactKillsTheLiveTargetsWithinThreeMetresOnly) {
    MinigunBehaviour* minigun = Pivot() ? Pivot()->Minigun() : nullptr;
    ASSERT_NE(minigun, nullptr);
    std::vector<HumanBehaviour*> humans = LiveHumans();
    ASSERT_GE(humans.size(), 4u);
    const Vector3 impact(0.0f, 0.0f, 50.0f);
    struct Row {
        Vector3 offset;
        bool dies;
    };
    const Row rows[] = {{{2.9f, 0.0f, 0.0f}, true}, {{0.0f, 0.0f, -3.0f}, true}, {{0.0f, 3.1f, 0.0f}, false},
                        {{2.2f, 0.0f, 2.2f}, false}};
    for (size_t i = 0; i < humans.size(); ++i)
        humans[i]->transform().SetPosition(impact + (i < 4 ? rows[i].offset : Vector3(0.0f, 0.0f, 40.0f)));
    RaycastHit hit;
    hit.point = impact;
    minigun->OnHit(hit, 3.0f);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(!humans[i]->IsLife(), rows[i].dies);
    }
    EXPECT_FALSE(MessageQueue::Is(Callback(&ViewRewardLegacy::funcON))) << "humans are left";
}

TEST_F(MinigunBehaviourTest, ItsFireKillsAtTheCentreOfTheViewAndSparesAHumanSixMetresAside) {
    const Vector3 aim = CentrePoint();
    std::vector<HumanBehaviour*> humans = LiveHumans();
    ASSERT_GE(humans.size(), 3u);
    // The jitter moves each impact by a metre at most across the view: 6 m aside is
    // out of the 3 m reach of every shot, the spot aimed at is within it.
    CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
    const Vector3 aside = glm::normalize(glm::cross(Vector3(0.0f, 1.0f, 0.0f), snipe->transform().forward())) * 6.0f;
    humans[0]->transform().SetPosition(aim);
    humans[1]->transform().SetPosition(aim + aside);
    for (size_t i = 2; i < humans.size(); ++i) humans[i]->transform().SetPosition(aim + Vector3(0, 0, 400));
    UseMinigun();
    MinigunBehaviour* minigun = Pivot()->Minigun();
    game->RunSeconds(1.0f + 2.3f + 1.5f);
    EXPECT_TRUE(minigun->IsActive()) << "still firing";
    EXPECT_FALSE(humans[0]->IsLife());
    EXPECT_TRUE(humans[1]->IsLife());
}

TEST_F(MinigunBehaviourTest, WithTargetsLeftTheRifleComesBackAndTheItemsBarReturns) {
    // Every human stands far off the line of fire.
    for (HumanBehaviour* human : LiveHumans()) human->transform().SetPosition(human->GetPosition() + Vector3(0, 0, 400));
    const size_t live = LiveHumans().size();
    UseMinigun();
    EXPECT_EQ(Item::Get(ITEM::MINIGUN), 1) << "one of the two used";
    EXPECT_TRUE(PlayerBehaviour::IsMinigun()) << "the swap is pending";
    EXPECT_NE(std::find(game->traces.begin(), game->traces.end(), "trace: item minigun used"), game->traces.end());
    SnipingPointPivot* pivot = Pivot();
    MinigunBehaviour* minigun = pivot->Minigun();
    game->RunSeconds(0.6f);
    EXPECT_FALSE(pivot->Weapon()->gameObject().activeSelf());
    EXPECT_TRUE(minigun->gameObject().activeSelf());
    EXPECT_TRUE(PlayerBehaviour::IsMinigun()) << "in hand, waiting for its start";
    game->RunSeconds(0.5f);
    EXPECT_TRUE(minigun->IsActive());
    EXPECT_GT(minigun->fDelay, 2.0f);
    EXPECT_TRUE(PlayerBehaviour::IsMinigun());
    // Countdown and fire: 2.3 s + 5 s.
    game->RunSeconds(7.0f);
    EXPECT_TRUE(minigun->IsActive()) << "still firing";
    game->RunSeconds(0.5f);
    EXPECT_FALSE(minigun->IsActive());
    EXPECT_FALSE(PlayerBehaviour::IsMinigun());
    game->RunSeconds(1.5f);
    EXPECT_TRUE(pivot->Weapon()->gameObject().activeSelf()) << "the rifle is back";
    EXPECT_FALSE(minigun->gameObject().activeSelf());
    EXPECT_EQ(LiveHumans().size(), live);
    EXPECT_FALSE(ViewRewardLegacy::Is());
}

TEST_F(MinigunBehaviourTest, TheLastHumanDownOpensTheRewardViewOnceTwoSecondsLaterAndTheRifleStaysAway) {
    const Vector3 aim = CentrePoint();
    // All of them in one spot under the centre of the view: the first shot takes them all.
    for (HumanBehaviour* human : LiveHumans()) human->transform().SetPosition(aim);
    UseMinigun();
    MinigunBehaviour* minigun = Pivot()->Minigun();
    ASSERT_TRUE(game->RunUntil([] { return HumanBehaviour::GetLifes() == 0; }, 60 * 6));
    EXPECT_FALSE(minigun->IsActive()) << "stopped at the last kill";
    game->RunSeconds(1.8f);
    EXPECT_FALSE(ViewRewardLegacy::Is());
    game->RunSeconds(0.4f);
    EXPECT_TRUE(ViewRewardLegacy::Is());
    EXPECT_FALSE(MessageQueue::Is(Callback(&ViewRewardLegacy::funcON))) << "posted once";
    EXPECT_FALSE(Pivot()->Weapon()->gameObject().activeSelf()) << "no rifle without targets";
}

}  // namespace
