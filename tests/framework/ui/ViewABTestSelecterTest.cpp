/*
 * Checks that choosing a variant in the A/B chooser sets its switches, starts the game and closes
 * the view. The button of variant 2 is pressed twice: first while the SDK's listener exists, when
 * nothing may change yet, and again after the listener is destroyed, when the choice takes effect.
 * The switches are global ABTest fields, so the test compares them as text taken at different
 * moments.
 */
#include "framework/ui/ViewABTestSelecter.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/ButtonABTestSelect.h"
#include "framework/ui/MainUI.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "studio/ui/LogoScreen.h"
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace {

// Every A/B switch, written out so that a mismatch names the switch.
std::string Switches() {
    // Both sides of each comparison come from this text, so a switch that is not written here can
    // differ without a test noticing.
    std::ostringstream out;
    out << "nIndex=" << ABTest::nIndex << " Camp=" << ABTest::Camp << " FinishShooting=" << ABTest::FinishShooting
        << " HeadShot=" << ABTest::HeadShot << " TwoStepFinish=" << ABTest::TwoStepFinish
        << " OutlineHint=" << ABTest::OutlineHint << " Tournament=" << ABTest::Tournament
        << " DailyMission=" << ABTest::DailyMission << " HardLevel=" << ABTest::HardLevel
        << " NoAdHardLevel=" << ABTest::NoAdHardLevel << " KvSnife=" << ABTest::KvSnife
        << " LevelSet=" << ABTest::LevelSet << " HintTimer=" << ABTest::HintTimer << " Bullets=" << ABTest::Bullets
        << " TimeLimit=" << ABTest::TimeLimit << " Helicopter=" << ABTest::Helicopter << " Navmesh=" << ABTest::Navmesh
        << " Combat=" << ABTest::Combat << " CombatUpgrade=" << ABTest::CombatUpgrade << " Wild=" << ABTest::Wild
        << " Roulette=" << ABTest::Roulette << " BulletPlus3=" << ABTest::BulletPlus3 << " Items=" << ABTest::Items
        << " Scavenger=" << ABTest::Scavenger << " MetaCoin=" << ABTest::MetaCoin
        << " FSFControll=" << ABTest::FSFControll << " MLITriggerShoot=" << ABTest::MLITriggerShoot
        << " RVBalloon=" << ABTest::RVBalloon;
    return out.str();
}

// The game up to its main UI, the publisher SDK never ready: the start waits.
class ViewABTestSelecterTest : public MainUITest {
protected:
    void SetUp() override {
        MainUITest::SetUp();
        // The start must still be pending, or the later check that the choice starts the game
        // would prove nothing.
        ASSERT_FALSE(ApplicationBehaviourBase::This->isStartup);
    }
    // Finds the chooser's button by its index; null when no button carries it.
    static ButtonABTestSelect* Variant(int index) {
        for (ButtonABTestSelect* button : GameObject::FindObjectsOfType<ButtonABTestSelect>())
            if (button->index == index) return button;
        return nullptr;
    }
};

TEST_F(ViewABTestSelecterTest, ChoosingVariantTwoSetsTheSwitchesOfThatRemoteValueStartsTheGameAndCloses) {
    // The cover has to be there first, so that its absence below can be put down to opening the
    // chooser.
    ASSERT_TRUE(LogoScreen::Instance);
    ViewABTestSelecter::ON();
    game->RunFrames(1);
    EXPECT_FALSE(LogoScreen::Instance) << "the logo cover is removed so that the chooser shows";
    std::vector<int> indices;
    for (ButtonABTestSelect* button : GameObject::FindObjectsOfType<ButtonABTestSelect>()) indices.push_back(button->index);
    // Compared without regard to order, as the search promises none here. Besides the variants 1
    // to 3 there is a button with index -1.
    EXPECT_THAT(indices, testing::UnorderedElementsAre(-1, 1, 2, 3));
    ButtonABTestSelect* two = Variant(2);
    ASSERT_NE(two, nullptr);
    // A Ref turns false once the view is destroyed, where a plain pointer would dangle at the last
    // check.
    const Ref<GameObject> view = &two->View()->gameObject();

    // With the SDK's listener present the chooser waits for the SDK's readiness.
    const std::string defaults = Switches();
    two->GetComponent<Button>()->Press();
    game->RunFrames(1);
    EXPECT_EQ(Switches(), defaults);
    EXPECT_FALSE(ApplicationBehaviourBase::This->isStartup);
    EXPECT_TRUE(view);

    // Without it (a build without the SDK) the choice acts at once.
    LibraryBase::Destroy(&TessellonEventListener::This->gameObject());
    // Gives the listener's destruction a frame to take effect before the second press.
    game->RunFrames(1);
    two->GetComponent<Button>()->Press();
    // Must be taken before the lines below, which reuse the same global fields to build the
    // expected state; the Reset would wipe out the choice.
    const std::string chosen = Switches();
    // Remote value 2 at the readiness: these on, LevelSet 3, FSFControll 55, the rest as built.
    ABTest::Reset();
    ABTest::Tournament = ABTest::KvSnife = ABTest::NoAdHardLevel = true;
    ABTest::MetaCoin = ABTest::Items = ABTest::Scavenger = true;
    ABTest::LevelSet = 3;
    ABTest::FSFControll = 55.0f;
    ABTest::nIndex = 2;
    EXPECT_EQ(chosen, Switches());
    EXPECT_TRUE(ApplicationBehaviourBase::This->isStartup);
    // Exactly one start: the first press, which had to wait, must not add a second one.
    EXPECT_EQ(std::count(game->traces.begin(), game->traces.end(), "trace: startup"), 1);
    game->RunFrames(1);
    EXPECT_FALSE(view);
}

}  // namespace
