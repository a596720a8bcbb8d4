// The HUD's buttons pressed through scripted touches on the screen, on the game's own
// first level: a tap on a button is the button's (it neither raises the scope nor fires,
// and a tap on the cancel button while the scope is up lowers it without a shot), and
// each button does its own action.

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/HumanoidNode.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/StickBehaviour.h"
#include "framework/ui/ViewConfig.h"
#include "meta/missions/ViewDailyMission.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/shop/ViewShop.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/challenge/ViewChallenge.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/Module.Main.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using HUD = InterfaceEventListener;

class HudButtonsTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        game->RunSeconds(1.2f);   // touches wait for the stage's first second
        // The shot count must start at zero, so traces from loading the level are dropped.
        game->traces.clear();
    }

    // Taps the middle of a HUD element, as a finger would, and lets it play out.
    void Tap(GameObject& element) {
        const std::optional<Vector2> point = ScriptedPlayer::ScreenPointOf(element);
        ASSERT_TRUE(point.has_value()) << element.name;
        // If something else lay over the element it would take the tap, and the test would judge
        // the wrong object.
        ASSERT_TRUE(ScriptedPlayer::InFront(element, *point)) << element.name << " is covered";
        game->input.Tap(*point);
        // Leaves frames for the press, the release and the button's own click.
        game->RunFrames(4);
    }
    [[nodiscard]] int Shots() const {
        return static_cast<int>(std::count_if(game->traces.begin(), game->traces.end(),
                                              [](const std::string& line) { return line.starts_with("trace: shot "); }));
    }
    // A quick tap on the field raises the scope and leaves it up without a shot.
    void RaiseScopeWithAQuickTap() {
        game->input.Tap(Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
        game->RunSeconds(0.5f);   // long enough that a release could fire
        ASSERT_TRUE(HUD::IsScope());
        ASSERT_EQ(Shots(), 0);
    }
    static HUD& Hud() { return *HUD::This; }
};

struct ButtonCase {
    const char* name;
    // A pointer to the HUD's member and not to an object: the table is built before any HUD
    // exists, so the test looks the button up on the live one.
    Ref<GameObject> HUD::*widget;
    // Asked again frame after frame, as some actions take a while to show.
    std::function<bool()> acted;   // the button's own action happened
};

// Found by the test library through the type; a failing case then prints its name and not its raw
// bytes.
void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }

// Home opens no view of its own, so a scene change under way is taken as its action.
bool SceneChangeRuns() { return SceneChanger::Current() != nullptr; }

const ButtonCase buttonCases[] = {
    {"Settings", &HUD::m_config, [] { return GameObject::FindObjectOfType<ViewConfig>() != nullptr; }},
    {"Shop", &HUD::m_shop, [] { return ViewShop::Is(); }},
    {"Camp", &HUD::m_camp, [] { return CampBehaviour::Is(); }},
    {"Challenge", &HUD::m_challenge, [] { return ViewChallenge::Is(); }},
    {"Roulette", &HUD::m_roulette, [] { return RouletteReward::Is(); }},
    {"DailyMission", &HUD::m_dailyMission,
     [] { return ViewDailyMission::Is(); }},
    {"Hint", &HUD::m_hint,
     [] {
         // The hint's action is to ask for a rewarded video, so the recorded calls are searched
         // for that request by its beginning.
         const auto& calls = PublisherSdk::Calls();
         return std::any_of(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("ShowRewardedVideo(X-ray"); });
     }},
    {"Home", &HUD::m_home, SceneChangeRuns},
};

class HudButtonPress : public HudButtonsTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(HudButtonPress, IsTheButtonsAndNeverRaisesTheScopeOrFires) {
    // The parentheses are needed: .* binds more loosely than the call of Get.
    GameObject* button = (Hud().*GetParam().widget).Get();
    ASSERT_NE(button, nullptr);
    HUD::PlayView(true);   // the play layer holds the hint
    // Shown by hand, as the button need not be visible at this point of the level.
    button->SetActive(true);
    game->RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(Tap(*button));
    EXPECT_FALSE(HUD::IsScope()) << "the press opened the scope";
    EXPECT_EQ(Shots(), 0);
    // Tries for up to 300 frames, so a view that opens late still counts.
    EXPECT_TRUE(game->RunUntil(GetParam().acted, 300)) << "the button did not act";
    // Counted again after the wait, in which a late shot from the same press would have shown up.
    EXPECT_EQ(Shots(), 0);
}

// The names serve as test names, so those in the table are single words without spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, HudButtonPress, testing::ValuesIn(buttonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudButtonsTest, CancelWhileScopedLowersTheRifleWithoutAShotAndOtherwiseDoesNothing) {
    GameObject& cancel = *Hud().m_shoot_cancel;
    // Not scoped: the button takes the press and nothing happens.
    HUD::PlayView(true);
    // Raised by hand, because without the scope nothing else would show the button.
    HUD::ShootCancel(true);
    game->RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(Tap(cancel));
    EXPECT_FALSE(HUD::IsScope());
    EXPECT_EQ(Shots(), 0);

    RaiseScopeWithAQuickTap();
    // Here the scope itself must have brought the button up.
    ASSERT_TRUE(cancel.activeInHierarchy()) << "the scope shows the cancel button";
    ASSERT_NO_FATAL_FAILURE(Tap(cancel));
    // Time for a shot set off by the release to appear before the count is read.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(HUD::IsScope()) << "cancel lowers the rifle";
    EXPECT_EQ(Shots(), 0) << "and fires nothing";
}

TEST_F(HudButtonsTest, AFieldPressAfterAButtonPressRaisesTheScope) {
    GameObject& shop = *Hud().m_shop;
    shop.SetActive(true);
    game->RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(Tap(shop));
    ASSERT_TRUE(ViewShop::Is());
    // The shop has to be gone before the field can be pressed; the second after it lets the
    // closing finish.
    ViewShop::This->Release();
    game->RunSeconds(1.0f);
    // The button stays the UI's selected element; a press elsewhere is the field's.
    game->input.TouchDown(0, Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    game->RunFrames(3);
    EXPECT_TRUE(HUD::IsScope());
}

TEST_F(HudButtonsTest, HomeAndRestartBothReloadTheLevel) {
    const int index = GameBehaviour::stageIndex;
    // Clears the traces before pressing, so the stage-begin line found afterwards can only come
    // from the reload and not from the first load.
    auto reloads = [&](const std::function<void()>& press) {
        game->traces.clear();
        press();
        ASSERT_TRUE(RunUntilInLevel(*game));
        // A reload must leave the stage index as it was; moving on would raise it.
        EXPECT_EQ(GameBehaviour::stageIndex, index);
        // The space after the 1 keeps stage 10 and above from matching.
        EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: stage-begin 1 ")));
        // The next press is a touch too, or may become one, and the new stage ignores touches
        // during its first second.
        game->RunSeconds(1.2f);
    };
    reloads([&] {
        Hud().m_home->SetActive(true);
        game->RunFrames(1);
        ASSERT_NO_FATAL_FAILURE(Tap(*Hud().m_home));
    });
    // The restart button is put on an object of its own and clicked directly, so only its action
    // is tested and not its place on the screen.
    reloads([] { GameObject::Create("Restart").AddComponent<Module::Main::ButtonRestart>().OnClick(); });
}

TEST_F(HudButtonsTest, NextStageMovesOnWithoutTheCamp) {
    const int index = GameBehaviour::stageIndex;
    GameObject::Create("Next").AddComponent<Module::Main::ButtonNextStage>().OnClick();
    ASSERT_TRUE(RunUntilInLevel(*game));
    // Compared with the index from before the click, so the test does not depend on which stage
    // comes first.
    EXPECT_EQ(GameBehaviour::stageIndex, index + 1);
    EXPECT_THAT(game->traces, testing::Contains(testing::StartsWith("trace: stage-begin 2 ")));
    EXPECT_THAT(game->traces, testing::Not(testing::Contains("trace: level-load 3")));
}

TEST_F(HudButtonsTest, TheShopKeepsThePlayerAtTheCurrentShootingPosition) {
    TakeController& takes = GameObject::Create("Takes").AddComponent<TakeController>();
    // A message is known by its object and method, so this one callback serves to queue it and to
    // look for it.
    const Callback next(&takes, &TakeController::funcNext);
    // Three seconds are far more than the few frames below, so the message cannot be gone because
    // it has run; only opening the shop can have removed it.
    MessageQueue::ON(next, {}, {}, 3.0f);
    ASSERT_TRUE(MessageQueue::Is(next));
    Hud().m_shop->SetActive(true);
    game->RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(Tap(*Hud().m_shop));
    EXPECT_TRUE(ViewShop::Is());
    EXPECT_FALSE(MessageQueue::Is(next)) << "the move to the next position still waits behind the shop";
}

// A stage with several humans, for the hint's choice among them.
class HintRewardTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(BootUntilMainUI(*game));
        ASSERT_TRUE(LoadStageWithTargets(*game, 3));
        // Empty references are skipped, so positions in this list follow the registration order of
        // the humans that exist.
        for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans)
            if (each) humans.push_back(each.Get());
        ASSERT_GE(humans.size(), 3u);
        hint = &GameObject::Create("Hint").AddComponent<Module::Main::ButtonHint>();
        // The button is made by hand and has no circle of its own, so it is given the HUD's.
        hint->m_circle = HUD::GetHintCircle();
        ASSERT_TRUE(hint->m_circle);
    }
    [[nodiscard]] StickBehaviour& Circle() const { return *hint->m_circle; }
    std::vector<HumanBehaviour*> humans;
    Module::Main::ButtonHint* hint = nullptr;
};

TEST_F(HintRewardTest, TheCircleGoesOnTheHipsOfTheFirstActiveLivingHumanInRegistrationOrder) {
    // The first human is dead and the second alive but inactive, so each fails one of the two
    // conditions and the third is the one to choose.
    humans[0]->funcDead();
    humans[1]->gameObject().SetActive(false);
    game->RunFrames(1);
    // The reward is called directly, as if the video had been watched.
    hint->funcReward({}, {});
    EXPECT_TRUE(Circle().gameObject().activeSelf());
    ASSERT_NE(humans[2]->Hips(), nullptr);
    // Compares addresses: the circle must follow the transform of the hips themselves, not merely
    // stand at the same place.
    EXPECT_EQ(Circle().Target(), &humans[2]->Hips()->transform()) << "not the first active, living human";
    // The marked human's death takes the circle away.
    humans[2]->funcDead();
    // The circle goes away in a later frame and not within the death itself, so frames must run
    // before the check.
    game->RunFrames(2);
    EXPECT_FALSE(Circle().gameObject().activeSelf());
}

TEST_F(HintRewardTest, WithEveryHumanDeadTheRewardShowsNoCircle) {
    // Everyone dies before the reward, so there is no target to choose and the call must cope with
    // finding none.
    for (HumanBehaviour* human : humans) human->funcDead();
    game->RunFrames(1);
    hint->funcReward({}, {});
    game->RunFrames(1);
    EXPECT_FALSE(Circle().gameObject().activeSelf());
}

}  // namespace
