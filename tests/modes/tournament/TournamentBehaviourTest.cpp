// The tournament's stage flow: the loading wait, the start of the match, and its
// end either way: the last target killed first, or the countdown run out first.

#include "modes/tournament/TournamentBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentTimer.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/modes/tournament/TournamentTestBoot.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

// Takes a pointer to a HUD member, so one helper serves every widget. With no HUD, or an empty
// reference, it answers false instead of dereferencing null. A widget that is itself active but
// sits under an inactive parent also counts as not shown, because the whole hierarchy is asked.
bool Shown(Ref<GameObject> HUD::*widget) {
    const GameObject* object = HUD::This ? (HUD::This.Get()->*widget).Get() : nullptr;
    return object && object->activeInHierarchy();
}

// The notice is looked up under its clone name first and its plain template name second, so the
// check doesn't depend on how the instance was named.
bool EndNoticeOpen() { return GameObject::Find("TournamentEnd(Clone)") || GameObject::Find("TournamentEnd"); }

// Level completions reported to the publisher since the calls were last cleared.
int Completions() {
    const std::vector<std::string>& calls = PublisherSdk::Calls();
    // A call counts when "LevelCompleted" occurs anywhere in its text, so arguments recorded
    // around the name don't matter.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const std::string& call) { return call.find("LevelCompleted") != std::string::npos; }));
}

void KillAllTargets() {
    // Targets that are gone or already dead are skipped, so each living one takes exactly one hit.
    // Ending the match is left to the caller, which follows this with stage->OnClear().
    for (const Ref<TargetBehaviour>& target : TargetBehaviour::Targets)
        if (target && target->IsLife()) target->Hit(RaycastHit{}, true);
}

class TournamentBehaviourTest : public TournamentSceneTest {};

TEST_F(TournamentBehaviourTest, TheLoadingViewHoldsTheMatchUntilItsIntroGoes) {
    BootIntoTournament();
    EXPECT_FALSE(stage->isStart);
    EXPECT_FALSE(stage->AllowAim()) << "no aim before the match starts";
    EXPECT_FALSE(stage->AllowHint());
    EXPECT_TRUE(Shown(&HUD::m_tournament_status));
    EXPECT_FALSE(Shown(&HUD::m_tournament));
    RunUntilPlaying();
    EXPECT_TRUE(stage->AllowAim());
    EXPECT_FALSE(Shown(&HUD::m_tournament_status));
    EXPECT_TRUE(Shown(&HUD::m_tournament));
    ASSERT_NE(TournamentPlayRankController::Get(), nullptr);
    EXPECT_EQ(TournamentPlayRankController::Get()->GetList().size(), TournamentEntryerBehaviour::Entryers.size())
        << "every contestant has its row";
}

// The loading view lives on the HUD's canvas, which outlives the tournament scene:
// its intro going later, in a normal stage, must not start that stage.
TEST_F(TournamentBehaviourTest, AnIntroThatGoesOutsideATournamentStartsNothing) {
    // Only the stage index is set, with no pending tournament, so the boot has to end in a normal
    // stage.
    PlayerPrefs::SetInt("StageIndex", 21);
    BootGame(*game);
    ASSERT_TRUE(RunUntilInLevel(*game));
    StageBehaviour* current = StageBehaviour::This.Get();
    ASSERT_NE(current, nullptr);
    ASSERT_FALSE(current->isStart);
    GameObject& intro = GameObject::Create("Intro");
    intro.AddComponent<TournamentAutoStart>();
    // Destruction is what sets off the component's start logic, and the frames run afterwards give
    // a late callback time to act before isStart is read again.
    Object::Destroy(&intro);
    game->RunFrames(5);
    EXPECT_FALSE(current->isStart);
}

TEST_F(TournamentBehaviourTest, TheLastKillEndsTheMatchWithANoticeAndThenTheResultViewOnce) {
    BootIntoTournament();
    RunUntilPlaying();
    // Calls made during the boot are dropped here, so the later counts of 0 and 1 belong to this
    // match's end alone.
    PublisherSdk::ClearCalls();
    KillAllTargets();
    EXPECT_FALSE(stage->OnClear()) << "a tournament never opens the level-end reward view";
    EXPECT_TRUE(stage->IsClear());
    EXPECT_TRUE(stage->IsSuccess());
    // The pending tournament's key is already gone at the clear, before the notice or the result
    // view appears, so leaving during the end sequence doesn't bring the match back.
    EXPECT_FALSE(PlayerPrefs::HasKey("Tournament.Save"));
    EXPECT_FALSE(stage->OnClear()) << "a second clear does nothing";

    // The waits add up from the clear: 0.4 s and 0.6 s bracket the notice at 0.5 s, then 2.8 s and
    // 3.2 s bracket the result view at 3 s. Changing one wait shifts every check after it.
    game->RunSeconds(0.4f);
    EXPECT_FALSE(EndNoticeOpen());
    game->RunSeconds(0.2f);
    EXPECT_TRUE(EndNoticeOpen()) << "the notice follows 0.5 s after the clear";
    game->RunSeconds(2.2f);
    EXPECT_FALSE(ViewTournamentFinish::Is());
    EXPECT_EQ(Completions(), 0);
    game->RunSeconds(0.4f);
    EXPECT_TRUE(ViewTournamentFinish::Is()) << "the result view opens 3 s after the clear";
    EXPECT_EQ(Completions(), 1);
    EXPECT_FALSE(Shown(&HUD::m_tournament));
}

TEST_F(TournamentBehaviourTest, AComputerContestantsLastKillEndsTheMatchTwoSecondsLater) {
    // Passing false leaves the computer contestants enabled; with idle ones nobody would take the
    // last target and the wait below would run out.
    BootIntoTournament(false);
    RunUntilPlaying();
    // Leave one target; the contestants take it.
    std::vector<Ref<TargetBehaviour>> alive;
    for (const Ref<TargetBehaviour>& target : TargetBehaviour::Targets)
        if (target && target->IsLife()) alive.push_back(target);
    // Two living targets are the least this needs: one for the test to kill and one left for a
    // contestant.
    ASSERT_GE(alive.size(), 2u);
    for (size_t i = 1; i < alive.size(); ++i) alive[i]->Hit(RaycastHit{}, true);
    ASSERT_TRUE(game->RunUntil([] { return TargetBehaviour::GetLifeTargets() == 0; }, 60 * 30));
    EXPECT_FALSE(stage->IsClear());
    // No living targets is not yet a cleared stage. The checks at 1.8 s and 2.2 s bracket the
    // two-second delay, and the test never calls OnClear itself, so the stage has to clear on its
    // own.
    game->RunSeconds(1.8f);
    EXPECT_FALSE(stage->IsClear());
    game->RunSeconds(0.4f);
    EXPECT_TRUE(stage->IsClear());
    ASSERT_TRUE(game->RunUntil([] { return ViewTournamentFinish::Is(); }, 60 * 5));
}

TEST_F(TournamentBehaviourTest, TheCountdownRunningOutFirstOpensTheResultViewWithoutTheEndSequence) {
    BootIntoTournament();
    RunUntilPlaying();
    PublisherSdk::ClearCalls();
    // The contestants are idle and the test shoots nothing, so targets stay alive and the
    // countdown is the only thing that can open the result view.
    ASSERT_TRUE(game->RunUntil([] { return ViewTournamentFinish::Is(); }, 60 * 65));
    ASSERT_NE(TournamentTimer::This.Get(), nullptr);
    EXPECT_LE(TournamentTimer::This->Seconds(), 0.0f);
    EXPECT_FALSE(stage->IsClear());
    EXPECT_FALSE(EndNoticeOpen());
    EXPECT_EQ(Completions(), 0);
    // The boot stored 3. The default of -1 makes a removed key fail the check, unlike an ending by
    // kills, which deletes it.
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", -1), 3) << "the pending tournament is left as it was";
    EXPECT_TRUE(Shown(&HUD::m_tournament));
}

TEST_F(TournamentBehaviourTest, TheEndedTournamentIsNotPlayedAgainBeforeTheNextStage) {
    BootIntoTournament();
    RunUntilPlaying();
    KillAllTargets();
    (void)stage->OnClear();
    ASSERT_TRUE(game->RunUntil([] { return ViewTournamentFinish::Is(); }, 60 * 5));
    // The player looks at the result view and goes on; the leaderboard then returns to the stages.
    game->RunSeconds(1.0f);
    ::Transform* next = ViewTournamentFinish::This->transform().Find("Continue");
    ASSERT_NE(next, nullptr);
    TapWhereShown(*game, &next->gameObject());
    ASSERT_TRUE(game->RunUntil([] { return static_cast<bool>(ViewTournamentLeaderBoard::This); }, 60 * 3))
        << "continue leads to the leaderboard";
    // Until the next stage comes up, no stage but the ended tournament is seen.
    const StageBehaviour* ended = stage;
    bool playedAgain = false;
    // The predicate does two jobs: it latches playedAgain if a different tournament stage is ever
    // current, and it stops at the first stage that isn't a tournament. A null stage between
    // scenes just keeps the wait going.
    ASSERT_TRUE(game->RunUntil([&] {
        const StageBehaviour* now = StageBehaviour::This.Get();
        if (now && now != ended && dynamic_cast<const TournamentBehaviour*>(now)) playedAgain = true;
        return now && !dynamic_cast<const TournamentBehaviour*>(now);
    }, 60 * 10));
    EXPECT_FALSE(playedAgain);
    ASSERT_TRUE(RunUntilInLevel(*game));
    EXPECT_EQ(GameBehaviour::tournamentIndex, -1);
    // The index moves on from the booted 3 to 4. Each default here differs from the expected
    // value, so a missing key can't pass as a stored one.
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Index", 0), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Tournament.Save", 0), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("StageIndex", 0), 20) << "the stage after the tournament is the one it interrupted";
}

}  // namespace
