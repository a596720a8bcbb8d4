// The challenge run beside the stages: the view and its buttons, the way in and out,
// and the lock over the challenge run before it opens.

#include "modes/challenge/ChallengeBehaviour.h"
#include "modes/challenge/ChallengeButtons.h"
#include "modes/challenge/ViewChallenge.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/app/SceneLevel.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

class ChallengeModeTest : public InLevelTest {
protected:
    static GameObject* Child(GameObject& root, const std::string& name) {
        Transform* found = root.transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    // Clicks the button component on the named child of the open challenge view.
    template <class Button>
    void Click(const std::string& path) {
        ASSERT_TRUE(ViewChallenge::Is());
        GameObject* object = Child(ViewChallenge::This->gameObject(), path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_NE(object->GetComponent<Button>(), nullptr) << path;
        object->GetComponent<Button>()->ONCLICK();
    }
    // Steps until a challenge other than `before` plays and its load has reported.
    bool RunUntilChallenge(const StageBehaviour* before) {
        const bool playing = game->RunUntil([before] {
            StageBehaviour* stage = StageBehaviour::This.Get();
            return stage && stage != before && stage->IsChallenge() && !SceneChanger::Current();
        }, 900);
        game->RunFrames(2);
        return playing;
    }
};

TEST_F(ChallengeModeTest, EveryOpeningMakesAViewAndCloseReleasesTheLastOne) {
    ViewChallenge::ON();
    ViewChallenge* first = ViewChallenge::This.Get();
    ViewChallenge::ON();
    ViewChallenge* second = ViewChallenge::This.Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    ViewChallenge::Close();
    game->RunFrames(2);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_FALSE(second->IsAlive());
}

TEST_F(ChallengeModeTest, PlayLoadsTheFirstChallengeWhateverTheIndexAndBackLeadsToTheStage) {
    GameBehaviour::challengeIndex = 7;
    const StageBehaviour* before = nullptr;
    ViewChallenge::ON();
    before = StageBehaviour::This.Get();
    Click<ButtonChallengePlay>("Page/Play");
    // The view closes once the stage is unloaded, without waiting for the challenge's load.
    ASSERT_TRUE(game->RunUntil([] { return !ViewChallenge::Is(); }, 120));
    ASSERT_TRUE(RunUntilChallenge(before));
    EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 4);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 4);
    EXPECT_FALSE(HUD::This->m_dailyMission && HUD::This->m_dailyMission->activeInHierarchy());

    // Inside the first challenge, Play loads it again.
    ViewChallenge::ON();
    before = StageBehaviour::This.Get();
    Click<ButtonChallengePlay>("Page/Play");
    ASSERT_TRUE(RunUntilChallenge(before));
    EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 4);

    // Back, inside a challenge, loads the current stage.
    ViewChallenge::ON();
    Click<ButtonChallengeOut>("Page/Out");
    ASSERT_TRUE(game->RunUntil([] {
        StageBehaviour* stage = StageBehaviour::This.Get();
        return stage && !stage->IsChallenge() && !SceneChanger::Current();
    }, 900));
    // Outside a challenge it only closes its view.
    ViewChallenge::ON();
    Click<ButtonChallengeOut>("Page/Out");
    game->RunFrames(2);
    EXPECT_FALSE(ViewChallenge::Is());
}

TEST_F(ChallengeModeTest, TheModeChangeEntersTheChallengeOfTheIndexAndLosesItsHighlightForGood) {
    GameBehaviour::challengeIndex = 14;   // the third challenge scene
    GameObject& button = GameObject::Create("ModeChange");
    GameObject& highlight = GameObject::Create("Highlight");
    auto& change = button.AddComponent<ButtonModeChange>();
    change.m_highlight = &highlight;
    const StageBehaviour* before = StageBehaviour::This.Get();
    EXPECT_TRUE(change.ONCLICK());
    EXPECT_EQ(PlayerPrefs::GetInt("ChallengeAlert", 0), 1);
    ASSERT_TRUE(RunUntilChallenge(before));
    EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), 4 + 14 % 12);
    EXPECT_FALSE(highlight.IsAlive());

    // A later level start: the stored alert removes the highlight at once.
    GameObject& later = GameObject::Create("Later");
    GameObject& second = GameObject::Create("SecondHighlight");
    later.AddComponent<ButtonModeChange>().m_highlight = &second;
    game->RunFrames(2);
    EXPECT_FALSE(second.IsAlive());

    // Inside a challenge it leads back to the stage.
    EXPECT_TRUE(later.GetComponent<ButtonModeChange>()->ONCLICK());
    ASSERT_TRUE(game->RunUntil([] {
        StageBehaviour* stage = StageBehaviour::This.Get();
        return stage && !stage->IsChallenge() && !SceneChanger::Current();
    }, 900));
}

TEST_F(ChallengeModeTest, TheLockShowsUpToItsLevelAndGoesAfter) {
    const int saved = GameBehaviour::stageIndex;
    struct Row {
        int stageNumber;
        bool shown;
    };
    for (const Row row : {Row{1, true}, Row{5, true}, Row{6, false}, Row{30, false}}) {
        SCOPED_TRACE(row.stageNumber);
        GameBehaviour::stageIndex = row.stageNumber - 1;
        GameObject& lock = GameObject::Create("Lock");
        lock.SetActive(false);
        lock.AddComponent<ChallengeUnlock>().unlockLevel = 5;
        lock.SetActive(true);
        game->RunFrames(1);
        EXPECT_EQ(lock.IsAlive(), row.shown);
    }
    GameBehaviour::stageIndex = saved;
}

}  // namespace
