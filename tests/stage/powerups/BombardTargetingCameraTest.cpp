// The air strike in a level of the shipped content: the selector's ray against the
// layers, the blast radius by the stage's scale, the "Shake" marker, and one whole
// strike from the item button to the return to play.

#include "stage/powerups/BombardTargetingCamera.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/UserInterface.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/economy/ItemBehaviour.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/device/Device.h"
#include "platform/loop/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/HandBehaviour.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/powerups/BombardBehaviour.h"
#include "stage/powerups/ViewBombard.h"
#include "stage/targets/HumanBehaviour.h"
#include "platform/testing/TestEngine.h"
#include "tests/stage/powerups/ItemsLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Each test gets its own level from ItemsLevelTest, in which the humans' patterns and hiding spots
// are switched off. A human therefore stays where a test puts it, which the distance checks below
// depend on.
class BombardTargetingCameraTest : public ItemsLevelTest {
protected:
    // Starts the targeting and lets the camera arrive over the field.
    BombardTargetingCamera* Arrive() {
        // The null check is an EXPECT with an early return because gtest's fatal assertions only
        // compile in functions that return void. A caller therefore has to assert on the returned
        // pointer itself before using it.
        BombardTargetingCamera* targeting = BombardTargetingCamera::Get();
        EXPECT_NE(targeting, nullptr) << "the stage places the targeting";
        if (!targeting) return nullptr;
        targeting->Startup();
        game->RunSeconds(1.1f);
        return targeting;
    }
};

TEST_F(BombardTargetingCameraTest, TheSelectorFollowsARayThatMeetsTheDefaultFieldAndTargetLayersOnly) {
    BombardTargetingCamera* targeting = Arrive();
    ASSERT_NE(targeting, nullptr);
    ASSERT_NE(targeting->m_selector.Get(), nullptr);
    CameraBehaviour* flyer = targeting->m_camera.Get();
    ASSERT_NE(flyer, nullptr);
    // A thin wall across the view, 20 m in front of the flying camera and facing it.
    const Vector2 centre(static_cast<float>(Screen::width / 2), static_cast<float>(Screen::height / 2));
    // The wall is built on the ray through the same screen point that Refresh gets below, so the
    // selector's ray must cross it. Nothing may move the flying camera in between, or the 20 m
    // mark would no longer lie on that ray.
    const ::Ray ray = flyer->GetRay(centre);
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition(ray.origin + ray.direction * 20.0f);
    wall.transform().SetRotation(flyer->transform().rotation());
    wall.transform().localScale = Vector3(30.0f, 30.0f, 0.1f);
    wall.AddComponent<BoxCollider>();
    game->RunFrames(1);
    struct Row {
        const char* name;
        int layer;
        bool trigger;
        bool moves;
    };
    // Three solid layers stop the ray and the preview layer does not. The last row repeats the
    // default layer with a trigger collider, so the only thing that differs from the first row is
    // the trigger flag.
    const Row rows[] = {{"default", LAYER::DEFAULT, false, true},
                        {"field", LAYER::FIELD, false, true},
                        {"target", LAYER::TARGET, false, true},
                        {"preview", LAYER::PREVIEW, false, false},
                        {"a trigger volume", LAYER::DEFAULT, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        wall.layer = row.layer;
        wall.GetComponent<BoxCollider>()->isTrigger = row.trigger;
        // The selector is parked far off before each row. Without this, the preview row would
        // still find it on the wall where the target row left it, and a Refresh that ignored the
        // wall would look like a hit.
        targeting->m_selector->SetPosition(Vector3(1000.0f));
        targeting->Refresh(centre);
        // On the wall, or past it on the field behind (or left where it was).
        const float reached = glm::distance(targeting->m_selector->position(), ray.origin);
        // One comparison covers both outcomes: a row that moves must end within half a metre of
        // the 20 m mark, and a row that doesn't must end outside that band. The wall's 0.1 m
        // thickness is far below the tolerance.
        EXPECT_EQ(std::abs(reached - 20.0f) < 0.5f, row.moves) << reached;
    }
}

TEST_F(BombardTargetingCameraTest, TheBlastTakesEveryLiveHumanWithinNineteenMetresTimesTheScale) {
    struct Row {
        float scale;
        float distance;
        bool dies;
    };
    // The limits are 19 m, 38 m and 9.5 m for the scales 1, 2 and 0.5. Each pair of rows sits on
    // either side of its limit, and the first two pairs also show that a human exactly on the
    // limit dies.
    const Row rows[] = {{1.0f, 19.0f, true}, {1.0f, 19.05f, false}, {2.0f, 38.0f, true}, {2.0f, 38.1f, false},
                        {0.5f, 9.4f, true},  {0.5f, 9.6f, false}};
    BombardTargetingCamera* targeting = Arrive();
    ASSERT_NE(targeting, nullptr);
    ASSERT_NE(targeting->m_selector.Get(), nullptr);
    std::vector<HumanBehaviour*> humans = LiveHumans();
    ASSERT_GE(humans.size(), 2u);
    const Vector3 centre(0.0f, 0.0f, 50.0f);
    targeting->m_selector->SetPosition(centre);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "scale " << row.scale << " at " << row.distance);
        // The list is read again for each row because a human killed in an earlier row must not be
        // used as the next victim. Rows one, three and five kill one each, so two of the five are
        // left for the last row, just enough for the assertion below.
        humans = LiveHumans();
        ASSERT_GE(humans.size(), 2u);
        StageBehaviour::Get()->fBombardScale = row.scale;
        // The offset runs along one axis, so the row's distance is the exact distance from the
        // selector: 19 m puts the human at z = 69.
        humans[0]->transform().SetPosition(centre + Vector3(0.0f, 0.0f, row.distance));
        // The spare human stands well outside every radius and keeps the level going.
        for (size_t i = 1; i < humans.size(); ++i) humans[i]->transform().SetPosition(centre + Vector3(0, 0, 200));
        // The blast is called directly, without the strike's timeline, and its kills are checked
        // at once with no frame run in between.
        targeting->funcBoom();
        EXPECT_EQ(!humans[0]->IsLife(), row.dies);
    }
    EXPECT_FALSE(MessageQueue::Is(Callback(&ViewRewardLegacy::funcON))) << "targets are left";
}

TEST_F(BombardTargetingCameraTest, AShakeMarkerShakesTheCameraAndVibratesHalfASecondAndOtherCommandsDoNothing) {
    GameObject& holder = GameObject::Create("Shaker");
    auto& shake = holder.AddComponent<BombardShakeBehaviour>();
    VibrateBehaviour& camera = GameCamera::This->Vibrate();
    // Any shake already under way is stopped first, so the later IsAction can only come from the
    // marker.
    camera.OFF();
    // The list of vibrations may already hold entries from the boot or the level, so the test
    // compares against its length here instead of expecting it to be empty.
    const size_t before = Device::Vibrations().size();
    EXPECT_FALSE(shake.OnEvent("Boom"));
    EXPECT_FALSE(shake.OnEvent(""));
    EXPECT_FALSE(camera.IsAction());
    EXPECT_EQ(Device::Vibrations().size(), before);
    EXPECT_TRUE(shake.OnEvent("Shake"));
    EXPECT_TRUE(camera.IsAction());
    ASSERT_EQ(Device::Vibrations().size(), before + 1);
    EXPECT_EQ(Device::Vibrations().back(), 500);
}

TEST_F(BombardTargetingCameraTest, AWholeStrikeFromTheItemButtonKillsUnderTheMarkAndReturnsToPlay) {
    ItemBehaviour* button = Button(ITEM::BOMBARD);
    ASSERT_NE(button, nullptr);
    const int held = Item::Get(ITEM::BOMBARD);
    ASSERT_GT(held, 0) << "the first showing grants one";
    UserInterface::active = true;
    button->OnClick();
    EXPECT_EQ(Item::Get(ITEM::BOMBARD), held - 1);
    BombardTargetingCamera* targeting = BombardTargetingCamera::Get();
    ASSERT_TRUE(targeting && targeting->IsActive());
    Camera* snipe = GameCamera::GetSnipeCamera()->Get();
    EXPECT_FALSE(snipe->enabled()) << "the flying camera takes over";
    game->RunSeconds(1.1f);
    EXPECT_LT(glm::distance(targeting->m_camera->transform().position(), targeting->transform().position()), 0.01f);
    EXPECT_TRUE(HandBehaviour::This) << "the hand guides the drag";
    game->RunSeconds(1.1f);
    ASSERT_TRUE(ViewBombard::Is());
    EXPECT_FALSE(HandBehaviour::This);

    std::vector<HumanBehaviour*> humans = LiveHumans();
    ASSERT_GE(humans.size(), 2u);
    // The strike is aimed at wherever the selector came to rest, since the test doesn't drag it.
    // One human goes 3 m from that mark and the others 200 m away, so just one should die and the
    // level has targets left.
    const Vector3 mark = targeting->m_selector->position();
    humans[0]->transform().SetPosition(mark + Vector3(3.0f, 0.0f, 0.0f));
    for (size_t i = 1; i < humans.size(); ++i) humans[i]->transform().SetPosition(mark + Vector3(0, 0, 200));
    // Entries of 500 ms are counted over the whole list, because other vibrations may be recorded
    // during the strike and the last entry need not be the marker's.
    const auto halfSeconds = [] { return std::count(Device::Vibrations().begin(), Device::Vibrations().end(), 500L); };
    const auto shakenBefore = halfSeconds();
    ViewBombard::This->GetComponentInChildren<ButtonBombardStart>()->ONCLICK();
    EXPECT_FALSE(targeting->IsActive());
    EXPECT_TRUE(BombardBehaviour::Get()) << "the strike timeline plays";
    EXPECT_TRUE(BombardBehaviour::IsAction());
    // These two waits bracket the blast: the human still lives 2.1 s after the start button and is
    // dead by 2.4 s. A change to the timing of the strike's timeline has to keep the blast in that
    // window or move both waits.
    game->RunSeconds(2.1f);
    EXPECT_TRUE(humans[0]->IsLife()) << "before the blast";
    game->RunSeconds(0.3f);
    EXPECT_FALSE(humans[0]->IsLife());
    EXPECT_TRUE(humans[1]->IsLife());
    EXPECT_GT(halfSeconds(), shakenBefore) << "the timeline's shake marker at the blast";
    // This brings the total to 4.7 s after the start button, by which time the timeline must have
    // stopped and removed its object.
    game->RunSeconds(2.3f);
    EXPECT_FALSE(BombardBehaviour::IsAction());
    EXPECT_FALSE(BombardBehaviour::Get()) << "the strike's object is gone once its timeline stopped";
    EXPECT_TRUE(targeting->m_selector) << "the selector stays";
    EXPECT_TRUE(snipe->enabled());
    EXPECT_FALSE(targeting->m_camera);
    EXPECT_TRUE(InterfaceEventListener::This->m_items->activeSelf()) << "the items bar is back";
    EXPECT_FALSE(MessageQueue::Is(Callback(&ViewRewardLegacy::funcON)));
}

}  // namespace
