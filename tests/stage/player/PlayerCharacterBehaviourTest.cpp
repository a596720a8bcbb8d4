// The avatar's animation commands: the ones not forced are refused while the avatar
// is dead (the HUD's player-life fill at 0) or running to a position, the forced ones
// never; the avatar is dressed with the stored rifle, written "Default" when absent.

#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The game's avatar template, an application object with its message queue, a HUD with only its player-life fill, and a take
// controller whose current position may be running.
class PlayerCharacterBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        MakeApplicationWithSound(true);   // for the message queue
        GameObject& hud = GameObject::Create("HUD");
        InterfaceEventListener& listener = hud.AddComponent<InterfaceEventListener>();
        life = &GameObject::Create("Life").AddComponent<Image>();
        // This fill is what the avatar's life is read from, so the tests kill or revive it by
        // changing the fill alone.
        listener.m_playerlife_amount = life;

        GameObject& controller = GameObject::Create("Takes");
        takes = &controller.AddComponent<TakeController>();
        GameObject& takeObject = GameObject::Create("Take");
        takeObject.transform().SetParent(&controller.transform(), false);
        take = &takeObject.AddComponent<TakeBehaviour>();

        const GameObject* sample = Resources::Load<GameObject>("Prefabs/Stage/Avatar");
        ASSERT_NE(sample, nullptr);
        // The tests work on a copy, so the loaded template stays as it was.
        GameObject* copy = GameObject::Instantiate(*sample);
        ASSERT_NE(copy, nullptr);
        // Gives the copy time to wake and dress itself before its parts are looked up.
        game->RunFrames(2);
        avatar = copy->GetComponent<PlayerCharacterBehaviour>();
        ASSERT_NE(avatar, nullptr);
        ASSERT_NE(avatar->Animator(), nullptr);
    }
    // A fill of 1 means alive and 0 dead. The position is the current one in both cases; being
    // active is what makes it count as a run under way.
    void SetState(bool alive, bool moving) {
        life->SetFillAmount(alive ? 1.0f : 0.0f);
        takes->m_takebehaviour = take;
        if (moving) LibraryBase::Active(&take->gameObject());
        else LibraryBase::Inactive(&take->gameObject());
    }
    [[nodiscard]] bool Bool(const char* name) const { return avatar->Animator()->GetBool(name); }
    Image* life = nullptr;
    TakeController* takes = nullptr;
    TakeBehaviour* take = nullptr;
    PlayerCharacterBehaviour* avatar = nullptr;
};

// The first three fields set up the situation, and applies tells whether Stop and Hiding must take
// effect in it.
struct CommandRow {
    bool alive;
    bool moving;
    bool forced;
    bool applies;
};

// Makes a failing row readable in the output, for example "alive running forced".
void PrintTo(const CommandRow& row, std::ostream* out) {
    *out << (row.alive ? "alive" : "dead") << (row.moving ? " running" : " standing")
         << (row.forced ? " forced" : "");
}

class AvatarCommandTest : public PlayerCharacterBehaviourTest, public testing::WithParamInterface<CommandRow> {};

TEST_P(AvatarCommandTest, CommandsNotForcedWaitForALivingStandingAvatar) {
    const CommandRow& row = GetParam();
    // Both values start opposite to what the commands set, so a refused command shows as an
    // unchanged value and an accepted one as a change.
    avatar->Animator()->Bool("Run", true);
    avatar->Animator()->Bool("Hiding", false);
    SetState(row.alive, row.moving);
    // Confirms that SetState really produced the row's state; otherwise a refusal could have
    // another cause.
    ASSERT_EQ(TakeController::IsTakeAction(), row.moving);
    ASSERT_EQ(PlayerCharacterBehaviour::IsLife(), row.alive);
    avatar->Stop(row.forced);
    avatar->Hiding(true, false, row.forced);
    EXPECT_EQ(!Bool("Run"), row.applies) << "Stop";
    EXPECT_EQ(Bool("Hiding"), row.applies) << "Hiding";
}

// Of the four rows not forced, one for each mix of alive and running, only the living, standing
// avatar obeys. The two forced rows each break one of those conditions and still apply.
INSTANTIATE_TEST_SUITE_P(States, AvatarCommandTest,
                         testing::Values(CommandRow{true, false, false, true}, CommandRow{false, false, false, false},
                                         CommandRow{true, true, false, false}, CommandRow{false, true, false, false},
                                         CommandRow{false, false, true, true}, CommandRow{true, true, true, true}));

TEST_F(PlayerCharacterBehaviourTest, TheLeanIsKeptOnlyWhileAlive) {
    SetState(true, false);
    avatar->LeftRight(1.0f);
    EXPECT_EQ(avatar->preLeftRight, 1.0f);
    // Death is given while the fill is still full, and the fill drops only afterwards. The lean
    // back to 0 then comes to a dead avatar and is refused, so the remembered 1 stays.
    avatar->Death();
    life->SetFillAmount(0.0f);
    avatar->LeftRight(0.0f);
    EXPECT_EQ(avatar->preLeftRight, 1.0f) << "a dead avatar keeps its lean";
    EXPECT_FALSE(Bool("Hiding"));
}

TEST_F(PlayerCharacterBehaviourTest, APendingCoverChangeIsNotSetAgain) {
    SetState(true, false);
    AnimatorBehaviour& animator = *avatar->Animator();
    // Queues the change to cover with a delay of one second. The test runs no frames, so the
    // queued change never fires, and "Hiding" could turn true only if Hiding set it directly.
    MessageQueue::ON(Callback(&animator, &AnimatorBehaviour::funcBool), Var::Box("Hiding"), Var::Box(true), 1.0f);
    avatar->Hiding(true, false, false);
    EXPECT_FALSE(Bool("Hiding")) << "the delayed change sets it";
    avatar->Hiding(false, false, false);
    EXPECT_FALSE(Bool("Hiding"));
    // Moving on drops the pending change, which would otherwise put the avatar into cover during
    // its run.
    avatar->OnNextTake();
    EXPECT_FALSE(MessageQueue::Is(Callback(&animator, &AnimatorBehaviour::funcBool)));
}

TEST_F(PlayerCharacterBehaviourTest, TheRunPlaysTheRunStateOnTheNextFrameAndLeavesCover) {
    SetState(true, false);
    // Starts in cover, so that leaving it is a visible change.
    avatar->Animator()->Bool("Hiding", true);
    avatar->Run();
    EXPECT_TRUE(Bool("Run"));
    EXPECT_FALSE(Bool("Hiding")) << "forced out of cover";
    // The flags change at once, but playing the state is only queued; no frame has run, so the
    // message must still be there.
    EXPECT_TRUE(MessageQueue::Is(Callback(avatar->Animator(), &AnimatorBehaviour::funcPlay), Var::Box("Run")));
}

TEST_F(PlayerCharacterBehaviourTest, TheStoredRifleIsHeldAndWrittenDefaultWhenAbsent) {
    // The test stores no rifle itself, so this value was written while the fixture's avatar was
    // being dressed.
    EXPECT_EQ(PlayerPrefs::GetString("rifle"), "Default");
    const std::vector<WeaponBehaviour*> weapons = avatar->gameObject().GetComponentsInChildren<WeaponBehaviour>(true);
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_THAT(weapons.front()->gameObject().name, testing::StartsWith("Default")) << "the stored rifle's model";
    for (WeaponHelper* mount : avatar->gameObject().GetComponentsInChildren<WeaponHelper>(true))
        EXPECT_EQ(mount->gameObject().activeSelf(), dynamic_cast<HandHelper*>(mount) != nullptr) << mount->gameObject().name;
    EXPECT_NE(avatar->Neck(), nullptr);
    game->RunFrames(1);
    EXPECT_TRUE(avatar->gameObject().GetComponentsInChildren<Camera>(true).empty())
        << "a worn rifle draws no preview of itself";
}

}  // namespace
