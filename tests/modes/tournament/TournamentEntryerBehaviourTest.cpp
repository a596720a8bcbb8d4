// The tournament's contestants: the computer contestants' turns, their skins, the
// kills credited to the player's contestant, the kill notices and the 3D crown.

#include "modes/tournament/TournamentEntryerBehaviour.h"

#include "framework/services/ABTest.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentPlayerBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/modes/tournament/TournamentTestBoot.h"

#include <gtest/gtest.h>

namespace {

// Returns plain pointers in the order of Entryers, skipping empty references. They are good only
// while the booted scene lives, so a test that boots again has to ask again.
std::vector<TournamentEntryerBehaviour*> Computers() {
    std::vector<TournamentEntryerBehaviour*> computers;
    for (const Ref<TournamentEntryerBehaviour>& entryer : TournamentEntryerBehaviour::Entryers)
        if (entryer && !entryer->IsPlayer()) computers.push_back(entryer.Get());
    return computers;
}

// Null when the current player isn't a tournament rig, which is why callers assert the result
// before using it.
TournamentEntryerBehaviour* PlayerEntryer() {
    auto* rig = dynamic_cast<TournamentPlayerBehaviour*>(PlayerBehaviour::Get());
    return rig ? rig->GetEntryer() : nullptr;
}

// The text of the first open notice of that template.
std::string NoticeText(const std::string& name) {
    GameObject* notice = GameObject::Find(name + "(Clone)");
    if (!notice) notice = GameObject::Find(name);
    // The search includes inactive children, and a missing notice or label gives an empty string,
    // so a failed lookup shows up as a text mismatch and not as a crash.
    const Text* text = notice ? notice->GetComponentInChildren<Text>(true) : nullptr;
    return text ? text->text : std::string();
}

class TournamentEntryerBehaviourTest : public TournamentSceneTest {};

TEST_F(TournamentEntryerBehaviourTest, ComputerContestantsWaitSevenSecondsAndThenTakeTurnsThreeToFiveSecondsApart) {
    // The contestants stay enabled here because their own timing is what is measured.
    BootIntoTournament(false);
    ASSERT_EQ(Computers().size(), 4u);
    game->RunSeconds(1.0f);
    EXPECT_FALSE(stage->isStart);
    // Taken while the match is still held by the loading view, so any shot before the start would
    // change the count compared below.
    const int alive = TargetBehaviour::GetLifeTargets();
    RunUntilPlaying();
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), alive) << "no contestant shoots before the match starts";
    ASSERT_NE(PlayerEntryer(), nullptr);
    EXPECT_FALSE(PlayerEntryer()->enabled()) << "the player's contestant takes no computer turns";
    for (TournamentEntryerBehaviour* computer : Computers()) {
        // The range leaves a little room under seven seconds for time that has already run off
        // when the start is noticed.
        EXPECT_GE(computer->Delay(), 6.9f);
        EXPECT_LE(computer->Delay(), 8.5f);
    }
    game->RunSeconds(6.8f);
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), alive) << "the first turn comes 7 s after the start at the soonest";
    // This makes 8.6 s since the start, just past the longest first delay of 8.5 s, so every
    // contestant has shot once. The earliest, at about 6.9 s, has used 1.7 s of a new delay of at
    // least 3 s, leaving about 1.3 s, hence the lower bound of 1.2.
    game->RunSeconds(1.8f);
    int kills = 0;
    for (TournamentEntryerBehaviour* computer : Computers()) {
        EXPECT_GE(computer->Delay(), 1.2f) << "every contestant has had its first turn";
        EXPECT_LE(computer->Delay(), 5.0f);
        kills += computer->GetKills();
    }
    // A turn may miss, so the number of kills isn't fixed. What must hold is that the living
    // targets fell by exactly the credited kills.
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), alive - kills) << "each credited kill is a dead target";
}

TEST_F(TournamentEntryerBehaviourTest, NoComputerContestantWearsThePlayersSkin) {
    for (int skin = 1; skin <= 8; ++skin) {
        const std::string stored = "Player0" + std::to_string(skin);
        SCOPED_TRACE(stored);
        // Each skin gets a fresh engine. The framework has already run SetUp once and will run
        // TearDown once more at the end, so calling them in this order keeps the pairs balanced.
        // The skin is stored after SetUp and before the boot, so the contestants are dressed with
        // it from the start.
        TearDown();
        SetUp();
        PlayerPrefs::SetString("Character", stored);
        BootIntoTournament();
        ASSERT_NE(PlayerEntryer(), nullptr);
        EXPECT_EQ(PlayerEntryer()->GetSource(), stored) << "the player's contestant wears the stored skin";
        for (TournamentEntryerBehaviour* computer : Computers()) {
            const std::string& source = computer->GetSource();
            EXPECT_NE(source, stored);
            // The length is asserted, not just expected, because source[7] is read below. Eight
            // characters are "Player0" plus one digit.
            ASSERT_EQ(source.size(), 8u);
            EXPECT_EQ(source.substr(0, 6), "Player");
            EXPECT_GE(source[7], '1');
            EXPECT_LE(source[7], '8');
            const Animator* model = computer->GetComponentInChildren<Animator>();
            ASSERT_NE(model, nullptr);
            // rfind with position 0 is a starts-with test, so a suffix such as "(Clone)" after the
            // model's name is allowed.
            EXPECT_EQ(model->gameObject().name.rfind(source + " Variant", 0), 0u) << "the skin's model stands in the contestant";
            ASSERT_NE(model->runtimeAnimatorController(), nullptr);
        }
        EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0) << "every skin's model and its animation states load";
    }
}

TEST_F(TournamentEntryerBehaviourTest, ASkinWithoutAContestantModelKeepsTheWornBodyAndSaysSo) {
    PlayerPrefs::SetString("Character", "Player03");
    BootIntoTournament();
    TournamentEntryerBehaviour* player = PlayerEntryer();
    ASSERT_NE(player, nullptr);
    Animator* body = player->GetComponentInChildren<Animator>(true);
    ASSERT_NE(body, nullptr);
    // Pins the starting body, so the later comparison with the same pointer proves that Player03's
    // model was kept.
    ASSERT_EQ(body->gameObject().name.rfind("Player03 Variant", 0), 0u) << body->gameObject().name;

    PlayerPrefs::SetString("Character", "NoSuchSkin");
    stage->OnCharacterChange();
    game->RunFrames(2);
    // Inactive children are included, so a second body that was created and merely hidden would
    // fail this too.
    EXPECT_EQ(player->GetComponentsInChildren<Animator>(true), std::vector<Animator*>{body}) << "the same body, alone";
    EXPECT_TRUE(body->gameObject().activeInHierarchy());
    EXPECT_EQ(player->GetSource(), "Player03") << "the podium dresses it in what it wears";
    EXPECT_TRUE(game->log.Contains("no template [Character/Tourna_Character/NoSuchSkin Variant]"));

    // The failed change must not block later ones, so a valid skin is applied to the same
    // contestant without a new boot.
    PlayerPrefs::SetString("Character", "Player05");
    stage->OnCharacterChange();
    game->RunFrames(2);
    Animator* dressed = player->GetComponentInChildren<Animator>(true);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(dressed->gameObject().name.rfind("Player05 Variant", 0), 0u) << "a later skin with a model still dresses it";
}

TEST_F(TournamentEntryerBehaviourTest, ThePlayersHitCreditsThePlayersContestantWithAYellowNotice) {
    BootIntoTournament();
    RunUntilPlaying();
    TournamentEntryerBehaviour* player = PlayerEntryer();
    ASSERT_NE(player, nullptr);
    // The hit enters through the player's rig and not the contestant, so this also covers the link
    // between the two.
    PlayerBehaviour::Get()->OnHit();
    EXPECT_EQ(player->GetKills(), 1);
    EXPECT_EQ(player->Score(), 1);
    EXPECT_EQ(player->m_kills->text, "1");
    EXPECT_EQ(NoticeText("KillNotify-Player"), "<color=#FFFF00>YOU</color> ▶ <color=#ff0000>1 Kills</color>");

    TournamentEntryerBehaviour* computer = Computers().front();
    // Player and computer now have one kill each. The computer's row was below and stays there, so
    // the player keeps rank 1 until the next hit makes it 2 to 1.
    computer->OnHit(false);
    EXPECT_EQ(NoticeText("KillNotify"), computer->Name() + " ▶ <color=#ff0000>1 Kills</color>");
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), 1) << "a tie does not pass the player";
    computer->OnHit(false);
    EXPECT_EQ(computer->Score(), 2);
    EXPECT_EQ(TournamentPlayRankController::GetPlayerRank(), 2);
}

TEST_F(TournamentEntryerBehaviourTest, TheCrownGoesOnlyToAContestantWhoLeadsAlone) {
    BootIntoTournament();
    const std::vector<TournamentEntryerBehaviour*> computers = Computers();
    TournamentEntryerBehaviour* a = computers[0];
    TournamentEntryerBehaviour* b = computers[1];
    // Reads the crown's own active flag, so a hidden parent doesn't affect the answer.
    auto crowned = [](const TournamentEntryerBehaviour* entryer) { return entryer->m_crown->activeSelf(); };
    EXPECT_FALSE(crowned(a));
    a->OnHit();
    EXPECT_TRUE(crowned(a));
    // Traced by score: a leads 1 to 0 and is crowned, b draws level at 1 to 1 and changes nothing,
    // then b leads 2 to 1 and the crown moves.
    b->OnHit();
    EXPECT_FALSE(crowned(b)) << "drawing level wins no crown";
    EXPECT_TRUE(crowned(a)) << "the earlier leader keeps it";
    b->OnHit();
    EXPECT_TRUE(crowned(b));
    EXPECT_FALSE(crowned(a));
}

TEST_F(TournamentEntryerBehaviourTest, ThePlayersModelHidesWhileAimingUnlessTheKnifeVariantKeepsIt) {
    BootIntoTournament();
    RunUntilPlaying();
    GameObject& model = PlayerEntryer()->gameObject();
    struct Row {
        bool knife;
        bool hidden;
    };
    // One boot serves both rows: OnPlayerActive at the end of each pass shows the model again, so
    // the second row doesn't start from a model hidden by the first.
    for (const Row row : {Row{false, true}, Row{true, false}}) {
        SCOPED_TRACE(row.knife);
        ABTest::KvSnife = row.knife;
        stage->OnAiming(false);
        EXPECT_EQ(!model.activeSelf(), row.hidden);
        stage->OnPlayerActive();
        EXPECT_TRUE(model.activeSelf()) << "the controls' return shows it again";
    }
}

}  // namespace
