// What the HUD shows in each phase of the game's own levels, played through scripted
// touches: the level panels of the level being played, the bullet counter once
// bullets count, and none of the play's widgets over the reward view or the camp.

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "meta/outcome/StageProgress.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "modes/camp/CampBehaviour.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HUD = InterfaceEventListener;

class HudPhasesTest : public InLevelTest {
protected:
    static HUD& Hud() { return *HUD::This; }
    static bool Shown(const Ref<GameObject>& widget) { return widget && widget->activeInHierarchy(); }
    static std::string TextOf(const Ref<Text>& text) { return text ? text->text : std::string("<none>"); }
};

TEST_F(HudPhasesTest, TheLevelPanelsShowTheLevelBeingPlayed) {
    ApplicationBehaviourBase::GetGame()->NextStage(false);
    ASSERT_TRUE(RunUntilInLevel(*game));
    ASSERT_EQ(GameBehaviour::GetStageNumber(false), 2);
    game->RunFrames(2);

    EXPECT_TRUE(Shown(Hud().m_status));
    EXPECT_EQ(TextOf(Hud().m_level_text), "LEVEL 2");
    // The first level's target is behind; this level's are all alive.
    const int kills = StageBase::GetKills(GameBehaviour::GetLevelIndex(true));
    const std::string counts = std::to_string(kills) + "/" + std::to_string(StageBase::GetTotal(GameBehaviour::GetLevelNumber(true)));
    EXPECT_EQ(TextOf(Hud().m_status_text), counts);
    // One level panel: the stage progress bar shows inside the status panel, not apart.
    ASSERT_TRUE(Shown(Hud().m_stage_progress)) << "the stage progress bar shows on a normal level";
    EXPECT_TRUE(Hud().m_stage_progress->transform().IsChildOf(Hud().m_status->transform()));
    const StageProgress* progress = Hud().m_stage_progress->GetComponent<StageProgress>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->m_status_text.Get(), Hud().m_status_text.Get()) << "its figures are the panel's";
}

TEST_F(HudPhasesTest, TheBulletCounterShowsOnceBulletsCountAndGoesDownWithEachShot) {
    game->RunSeconds(1.2f);
    EXPECT_FALSE(Hud().m_bullets->gameObject().activeInHierarchy()) << "no count before the level starts";
    // A quick tap starts the level and leaves the scope up; the next press fires.
    const Vector2 sky(Screen::width * 0.5f, Screen::height * 0.9f);
    game->input.Tap(sky);
    game->RunSeconds(0.5f);
    ASSERT_TRUE(Hud().m_bullets->gameObject().activeInHierarchy());
    const int before = PlayerBehaviour::Lifes();
    EXPECT_EQ(TextOf(Hud().m_bullets->Text()), "x " + std::to_string(before));
    game->input.TouchDown(0, sky);
    game->RunSeconds(0.5f);
    game->input.TouchUp(0, sky);
    game->RunFrames(3);
    EXPECT_EQ(PlayerBehaviour::Lifes(), before - 1);
    EXPECT_EQ(TextOf(Hud().m_bullets->Text()), "x " + std::to_string(before - 1));
}

TEST_F(HudPhasesTest, NeitherTheRewardViewNorTheCampShowThePlaysWidgets) {
    ScriptedPlayer player(game->input);
    const auto playWidgets = [] {
        std::string shown;
        for (const auto& [name, widget] : {std::pair{"target slots", Hud().m_targetInfo}, {"hint", Hud().m_hint},
                                           {"shoot cancel", Hud().m_shoot_cancel}, {"play layer", Hud().m_PlayView},
                                           {"scope", Ref<GameObject>(HUD::GetScope())}})
            if (Shown(widget)) shown += std::string(" ") + name;
        return shown;
    };
    // The first level's play shows its target slot.
    ASSERT_TRUE(game->RunUntil(
        [&] {
            player.Think();
            return Shown(Hud().m_targetInfo);
        },
        60 * 20));
    ASSERT_TRUE(game->RunUntil(
        [&] {
            player.Think();
            return ViewRewardLegacy::Is();
        },
        60 * 60));
    game->RunSeconds(0.5f);
    EXPECT_EQ(playWidgets(), "") << "over the reward view";

    // The second level leads through the camp.
    ASSERT_TRUE(game->RunUntil(
        [&] {
            player.Think();
            return CampBehaviour::Is() && player.IdleSeconds() > 1.0;
        },
        60 * 180))
        << player.Describe();
    EXPECT_EQ(playWidgets(), "") << "in the camp";
    for (const auto& [name, widget] : {std::pair{"status", Hud().m_status}, {"stage progress", Hud().m_stage_progress},
                                       {"settings", Hud().m_config}, {"shop", Hud().m_shop}})
        EXPECT_FALSE(Shown(widget)) << name << " in the camp";
}

}  // namespace
