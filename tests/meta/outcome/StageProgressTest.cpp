#include "meta/outcome/StageProgress.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChallengeStage : public StageBehaviour {
public:
    bool IsChallenge() override { return challenge; }
    bool challenge = false;
};

// A header built in code on the game's content (for its thumbnail sprites), with a
// stage controller whose target count is set by hand and a table of 50 stages of
// 3 targets each, grouped by 5.
class StageProgressTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    void SetUp() override {
        EngineTest::SetUp();
        ABTest::Wild = false;
        ABTest::LevelSet = 0;
        StageBase::Clear();
        for (int i = 1; i <= 50; ++i) StageBase::Set0("Stage" + std::to_string(i), 3);
        for (int i = 1; i <= 12; ++i) StageBase::StageRegister(&StageBase::ChallengeTargets, 2);
        // Left inactive, so the controller's level start does not run.
        GameObject& holder = GameObject::Create("Stage");
        holder.SetActive(false);
        stage = &holder.AddComponent<ChallengeStage>();
        StageBehaviour::This = stage;
    }
    void TearDown() override {
        StageBehaviour::This.Reset();
        StageBase::Clear();
        GameBehaviour::stageIndex = GameBehaviour::challengeIndex = -1;
        EngineTest::TearDown();
    }

    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    // The header under `parent` (at the scene root when null); begins in the next frame.
    StageProgress& Make(GameObject* parent = nullptr) {
        GameObject& root = GameObject::Create("StageProgress");
        if (parent) root.transform().SetParent(&parent->transform(), false);
        root.SetActive(false);
        StageProgress& progress = root.AddComponent<StageProgress>();
        caption = &Child(root, "Caption").AddComponent<Text>();
        status = &Child(root, "Status").AddComponent<Text>();
        bar = &Child(root, "Bar").AddComponent<Image>();
        bar->type = Image::Type::Filled;
        now = &Child(root, "Now").AddComponent<Image>();
        next = &Child(root, "Next").AddComponent<Image>();
        progress.m_stage_level = caption;
        progress.m_status_text = status;
        progress.m_status_bar = bar;
        progress.m_now_stage = now;
        progress.m_next_stage = next;
        root.SetActive(true);
        return progress;
    }
    // Whether the image shows the sprite loaded from that resource path.
    static bool Shows(const Image* image, const std::string& path) {
        const Sprite* expected = Resources::Load<Sprite>(path);
        return expected && image->sprite.Get() == expected;
    }
    static void AddLiveHumans(int count) {
        for (int i = 0; i < count; ++i) GameObject::Create("Human").AddComponent<HumanBehaviour>();
    }

    ChallengeStage* stage = nullptr;
    Text* caption = nullptr;
    Text* status = nullptr;
    Image* bar = nullptr;
    Image* now = nullptr;
    Image* next = nullptr;
};

TEST_F(StageProgressTest, ShowsCaptionCountsAndThumbnailsOfTheLevelGroup) {
    struct Case {
        int stageIndex;
        int here;    // targets of this level
        int alive;   // humans still alive
        const char* caption;
        const char* status;
        float fill;
        const char* now;
        const char* next;
    };
    const Case cases[] = {
        // Stage 7: the 3 targets of stage 6 and the 3 of this one, out of stages 6..10.
        {6, 3, 0, "LEVEL 7", "6/15", 0.4f, "001", "002"},
        // Live humans are not cleared; the first level of a group has no earlier targets.
        {0, 3, 2, "LEVEL 1", "1/15", 1.0f / 15.0f, "000", "001"},
        // Level 48 of 50 (10 groups): the last group's next thumbnail is the first.
        {47, 3, 0, "LEVEL 48", "9/15", 0.6f, "009", "000"},
        // Level 57 of 50 keeps its number, but counts and thumbnails use stage 7.
        {56, 3, 0, "LEVEL 57", "6/15", 0.4f, "001", "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        GameBehaviour::stageIndex = c.stageIndex;
        stage->nRoundCount = c.here;
        AddLiveHumans(c.alive);
        StageProgress& progress = Make();
        game->RunFrames(2);
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_EQ(status->text, c.status);
        EXPECT_NEAR(bar->fillAmount(), c.fill, 1e-5f);
        EXPECT_TRUE(Shows(now, std::string("StageImage/Set0/") + c.now));
        EXPECT_TRUE(Shows(next, std::string("StageImage/Set0/") + c.next));
        // Outside a reward view the bar does not move.
        EXPECT_FALSE(progress.enabled());
        for (const auto& human : std::vector<Ref<HumanBehaviour>>(HumanBehaviour::Humans))
            if (human) GameObject::DestroyImmediate(&human->gameObject());
        HumanBehaviour::Humans.clear();
        GameObject::DestroyImmediate(&progress.gameObject());
    }
}

TEST_F(StageProgressTest, AChallengeShowsItsNumberAndTheChallengeThumbnails) {
    stage->challenge = true;
    GameBehaviour::challengeIndex = 14;   // the third challenge of the second round
    GameBehaviour::stageIndex = 6;
    stage->nRoundCount = 2;
    Make();
    game->RunFrames(2);
    EXPECT_EQ(caption->text, "CHALLENGE 15");
    // 12 challenges in groups of 5 make 2 thumbnail groups; challenge 3 is in the first.
    EXPECT_TRUE(Shows(now, "Challenge_Stage/000"));
    EXPECT_TRUE(Shows(next, "Challenge_Stage/001"));
}

TEST_F(StageProgressTest, AnEmptyTableReadsZeroOfZeroWithoutThumbnails) {
    StageBase::Clear();
    GameBehaviour::stageIndex = 0;
    Make();
    game->RunFrames(2);
    EXPECT_EQ(status->text, "0/0");
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    // One stage at most: fewer stages than a group, so no thumbnail group.
    EXPECT_EQ(now->sprite.Get(), nullptr);
    EXPECT_EQ(next->sprite.Get(), nullptr);
}

TEST_F(StageProgressTest, InARewardViewTheBarRisesByAQuarterBetweenOneAndTwoSeconds) {
    GameBehaviour::stageIndex = 6;
    stage->nRoundCount = 3;
    GameObject& view = GameObject::Create("View");
    view.AddComponent<ViewRewardLegacy>();
    StageProgress& progress = Make(&view);
    game->RunFrames(1);
    EXPECT_NEAR(bar->fillAmount(), 0.15f, 1e-5f);
    EXPECT_EQ(status->text, "6/15");
    game->RunSeconds(0.95f);
    EXPECT_NEAR(bar->fillAmount(), 0.15f, 1e-5f);
    game->RunSeconds(0.5f);
    const float middle = bar->fillAmount();
    EXPECT_GT(middle, 0.15f);
    EXPECT_LT(middle, 0.4f);
    EXPECT_TRUE(progress.enabled());
    game->RunSeconds(0.6f);
    EXPECT_NEAR(bar->fillAmount(), 0.4f, 1e-5f);
    EXPECT_FALSE(progress.enabled());
}

TEST_F(StageProgressTest, OnEveryFifthStageTheBarDoesNotRiseInARewardView) {
    GameBehaviour::stageIndex = 9;   // stage 10: all 15 targets of stages 6..10
    stage->nRoundCount = 3;
    GameObject& view = GameObject::Create("View");
    view.AddComponent<ViewRewardLegacy>();
    StageProgress& progress = Make(&view);
    game->RunFrames(2);
    EXPECT_EQ(status->text, "15/15");
    EXPECT_NEAR(bar->fillAmount(), 1.0f, 1e-5f);
    EXPECT_FALSE(progress.enabled());
    game->RunSeconds(2.5f);
    EXPECT_NEAR(bar->fillAmount(), 1.0f, 1e-5f);
}

// The game's HUD header on a loaded stage: wired to its own caption, counts, bar
// and thumbnails, and filled when the HUD shows it.
class StageProgressOnStageTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

TEST_F(StageProgressOnStageTest, TheHudHeaderShowsTheLoadedStage) {
    ASSERT_TRUE(BootUntilMainUI(*game));
    Stage::Initialize();
    int number = 0;
    for (const auto& [n, targets] : StageBase::StageTargets0)
        if (targets >= 3 && number == 0) number = n;
    ASSERT_GT(number, 0);
    GameBehaviour::stageIndex = number - 1;
    SceneManager::LoadSceneAsync(StageBase::StageSet0[static_cast<size_t>(number - 1)], LoadSceneMode::Additive);
    game->RunFrames(2);
    ASSERT_NE(StageBehaviour::Get(), nullptr);
    ASSERT_NE(InterfaceEventListener::This.Get(), nullptr);
    GameObject* header = InterfaceEventListener::This->m_stage_progress.Get();
    ASSERT_NE(header, nullptr);
    StageProgress* progress = header->GetComponent<StageProgress>();
    ASSERT_NE(progress, nullptr);
    for (const bool wired : {!!progress->m_stage_level, !!progress->m_status_text, !!progress->m_status_bar,
                             !!progress->m_now_stage, !!progress->m_next_stage})
        EXPECT_TRUE(wired);

    InterfaceEventListener::StageProgress(true);
    game->RunFrames(1);
    EXPECT_EQ(progress->m_stage_level->text, "LEVEL " + std::to_string(GameBehaviour::GetLevelNumber(false)));
    // Every human of the level still lives: only the group's earlier levels count.
    const int index = GameBehaviour::GetLevelIndex(true);
    const int total = StageBase::GetTotal(index + 1);
    EXPECT_GT(total, 0);
    EXPECT_EQ(progress->m_status_text->text, std::to_string(StageBase::GetKills(index)) + "/" + std::to_string(total));
    EXPECT_NE(progress->m_now_stage->sprite.Get(), nullptr);
    EXPECT_NE(progress->m_next_stage->sprite.Get(), nullptr);
    // Outside a reward view the header does not animate.
    EXPECT_FALSE(progress->enabled());
}

}  // namespace

namespace {

// On a level of several shooting positions the header counts the kills of every
// position: the hidden targets of the positions ahead are not cleared yet.
TEST_F(StageProgressOnStageTest, OnALevelOfShootingPositionsTheCountsTakeEveryPosition) {
    ASSERT_TRUE(BootUntilMainUI(*game));
    ASSERT_TRUE(LoadStageWithTargets(*game, 5));
    TakeController* takes = TakeController::Get();
    ASSERT_NE(takes, nullptr);
    ASSERT_NE(InterfaceEventListener::This.Get(), nullptr);
    StageProgress* progress = InterfaceEventListener::This->m_stage_progress->GetComponent<StageProgress>();
    ASSERT_NE(progress, nullptr);
    const int earlier = StageBase::GetKills(GameBehaviour::GetLevelIndex(true));
    const auto shown = [&] {
        InterfaceEventListener::StageProgress(true);
        game->RunFrames(1);
        const std::string text = progress->m_status_text->text;
        return std::stoi(text.substr(0, text.find('/'))) - earlier;
    };
    EXPECT_EQ(shown(), 0) << "every human lives, most of them hidden";
    ASSERT_TRUE(TakeController::Next(true));
    ASSERT_TRUE(game->RunUntil([] { return !TakeController::IsTakeAction(); }, 900));
    const TakeBehaviour& second = *takes->Current();
    ASSERT_GE(second.Targets.size(), 2u);
    for (size_t killed = 1; killed <= second.Targets.size(); ++killed) {
        SCOPED_TRACE(killed);
        dynamic_cast<HumanBehaviour&>(*second.Targets[killed - 1]).funcDead();
        EXPECT_EQ(shown(), static_cast<int>(killed)) << "the third position's hidden humans are not counted";
    }
}

}  // namespace
