// Rounds started from content: a timeline marker's command starts the next human's
// round or puts the humans away, and the boss poster of a challenge starts the boss's
// round as it opens, so the HUD's preview shows the boss without any game code asking.

#include "stage/level/RoundSignal.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RawImage.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/PreviewCamera.h"
#include "stage/hud/WantedBehaviour.h"
#include "stage/level/LAYER.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using HUD = InterfaceEventListener;

class RoundSignalTest : public InLevelTest {
protected:
    // Copies the live entries of the registry in their order. Tests keep this copy because a round
    // takes its human out of the registry, while the copy still tells who was first.
    static std::vector<HumanBehaviour*> Registered() {
        std::vector<HumanBehaviour*> humans;
        for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
            if (human) humans.push_back(human.Get());
        return humans;
    }
    static bool Registers(const HumanBehaviour* human) {
        const std::vector<HumanBehaviour*> humans = Registered();
        return std::find(humans.begin(), humans.end(), human) != humans.end();
    }
};

TEST_F(RoundSignalTest, TheRoundCommandsReachTheStageAndOthersAreNotTaken) {
    ASSERT_TRUE(LoadStageWithTargets(*game, 3));
    game->RunFrames(1);
    RoundSignal& signal = GameObject::Create("Signals").AddComponent<RoundSignal>();
    const std::vector<HumanBehaviour*> humans = Registered();
    // Two humans are needed: one for the round to bring back and one to show that the others stay
    // away.
    ASSERT_GE(humans.size(), 2u);

    // The return value says whether the command was taken, and a refused one must leave the
    // registry as it was.
    EXPECT_FALSE(signal.OnEvent("Shake")) << "another component's command";
    EXPECT_FALSE(signal.OnEvent("nextround")) << "commands are matched exactly";
    EXPECT_EQ(Registered().size(), humans.size());

    EXPECT_TRUE(signal.OnEvent("AllCharacterInactive"));
    for (HumanBehaviour* human : humans) EXPECT_FALSE(human->gameObject().activeSelf());

    // The round takes the first registered human, although the command before it has made them all
    // inactive.
    EXPECT_TRUE(signal.OnEvent("NextRound"));
    EXPECT_EQ(HumanBehaviour::Current(), humans[0]);
    EXPECT_TRUE(humans[0]->gameObject().activeSelf()) << "the round's human comes back";
    EXPECT_FALSE(humans[1]->gameObject().activeSelf());
    // The human whose round it is leaves the registry, so Current and the registered humans never
    // overlap here.
    EXPECT_FALSE(Registers(humans[0]));
}

TEST_F(RoundSignalTest, AChallengeOpensWithTheBossRoundAndShowsTheBossLiveInThePreview) {
    ApplicationBehaviourBase::This->Game->ChallengeLoad(0);
    // Waits for both conditions, since challenge mode alone could be seen while the scene change
    // is still under way.
    ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && CGame::IsChellange(); }, 600));
    ASSERT_TRUE(RunUntilInLevel(*game));
    // Gives the poster's timeline time to reach the marker that starts the round; the test itself
    // sends no command.
    game->RunSeconds(1.5f);

    HumanBehaviour* boss = HumanBehaviour::Current();
    ASSERT_NE(boss, nullptr) << "the poster's timeline starts the boss's round";
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_FALSE(Registers(boss)) << "the others stay registered as bystanders";
    // Counts the boss too, though it has left the registry by now, or the bystanders that are
    // still in it.
    EXPECT_TRUE(HumanBehaviour::IsLifes());

    // One copy, however long the poster stays: the marker plays once.
    const std::vector<PreviewCamera*> copies = GameObject::FindObjectsOfType<PreviewCamera>(true);
    ASSERT_EQ(copies.size(), 1u);
    GameObject& copy = copies[0]->gameObject();
    EXPECT_EQ(static_cast<int>(copy.layer), static_cast<int>(LAYER::PREVIEW));
    // The search includes inactive children, so not even a switched-off human may be left in the
    // copy. One would count as a further target.
    EXPECT_EQ(copy.GetComponentInChildren<HumanBehaviour>(true), nullptr) << "the copy is no target";
    Camera* camera = copy.GetComponentInChildren<Camera>(true);
    ASSERT_NE(camera, nullptr);
    PreviewBehaviour* preview = HUD::Preview();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Image(), nullptr);
    ASSERT_NE(camera->targetTexture.Get(), nullptr);
    // Compares the texture objects themselves: what the copy's camera renders into is what the
    // widget draws, with no step between them.
    EXPECT_EQ(preview->Image()->texture.Get(), camera->targetTexture.Get()) << "the widget shows the copy's render";
    // The mask holds the preview layer alone, the one the copy was put on, so the camera leaves
    // the level's other layers out of the picture.
    EXPECT_EQ(camera->cullingMask, LAYER::Bit(LAYER::PREVIEW));

    // The first touch takes the poster away; the preview then shows in play.
    ASSERT_TRUE(WantedBehaviour::Is());
    // The touch stays down until the preview has been checked, because the poster must go at the
    // press and not at the release.
    game->input.TouchDown(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    ASSERT_TRUE(game->RunUntil([] { return !WantedBehaviour::Is(); }, 5));
    game->RunFrames(1);
    EXPECT_TRUE(preview->gameObject().activeInHierarchy());
    // Still the same texture, so closing the poster neither replaces the copy's render target nor
    // detaches the widget from it.
    EXPECT_EQ(preview->Image()->texture.Get(), camera->targetTexture.Get());
    game->input.TouchUp(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    game->RunFrames(1);
}

}  // namespace
