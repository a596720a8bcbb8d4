/*
 * Tests the camp scene as a whole: its controller and camera rig, the area locks, and the ways in
 * and out. Visit takes the number of cleared stages, which sets the level caption and decides
 * which locks are due. A due lock is revealed by a camera flight that occupies the rig, and a
 * PlayerPrefs key remembers it, so the order of visits matters in the lock tests. The exit tests
 * set what is pending after the camp has loaded, press a button and poll until the scene change
 * has finished.
 */
#include "modes/camp/ButtonCamp.h"
#include "modes/camp/ButtonCampOut.h"
#include "modes/camp/CampAreaLock.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampCamera.h"
#include "modes/camp/CampStructure.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "meta/economy/uiGold.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"

#include "tests/framework/GameBoot.h"
#include "tests/modes/camp/CampVisit.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// These object names are also the tail of the keys that record a reveal, so renaming a lock in the
// content changes its key as well.
const char* const kLock5 = "Lock_Area02";    // unlockLevel 5 in the camp content
const char* const kLock10 = "Lock_Area03";   // unlockLevel 10

// The game on its own content with its first stage loaded.
class CampTest : public CampVisitTest {
protected:
    // Finds active objects only. A lock opened on an earlier visit is inactive, so this returns
    // null for it just as for a destroyed one; AnyLock tells the two apart.
    [[nodiscard]] static GameObject* Lock(const char* name) { return GameObject::Find(name); }
    // Searches below the camp controller with inactive objects included, so the camp must be
    // loaded when this is called.
    [[nodiscard]] static GameObject* AnyLock(const char* name) {
        for (CampAreaLock* lock : CampBehaviour::This->GetComponentsInChildren<CampAreaLock>(true))
            if (lock->gameObject().name == name) return &lock->gameObject();
        return nullptr;
    }
    // The presence of the key is what counts, not its value.
    [[nodiscard]] static bool Revealed(const char* name) {
        return PlayerPrefs::HasKey(std::string("Camp.Area.Unlock.") + name);
    }
    // True while the main rig is carrying out a move, which is how a reveal shows; false when
    // there is no rig.
    [[nodiscard]] static bool Flying() {
        CameraBehaviour* rig = FrameworkBase::Camera();
        return rig && rig->Translate().IsAction();
    }
    // The camp camera is switched off for the length of a reveal and on again when the flight back
    // ends, so this marks the end of the whole sequence.
    [[nodiscard]] static bool CampCameraOn() {
        CampCamera* camera = CampCamera::GetCampCamera();
        return camera && camera->enabled();
    }
};

TEST_F(CampTest, TheCampSceneCarriesItsControllerAndRig) {
    Visit(3);
    ASSERT_TRUE(CampBehaviour::Is());
    EXPECT_NE(CampBehaviour::GetWorldCanvas(), nullptr);
    ASSERT_NE(CampCamera::GetCampCamera(), nullptr);
    EXPECT_EQ(FrameworkBase::Camera(), CampCamera::GetCampCamera()) << "the camp rig is the main rig";
    // The caption names the stage to come: three cleared stages give level 4.
    EXPECT_EQ(CampBehaviour::This->m_level->text, "LEVEL 4");
    Leave();
    // The accessor has to answer null with no camp loaded, not fail.
    EXPECT_EQ(CampBehaviour::GetWorldCanvas(), nullptr);
}

// The lock boards stand in the world and pass under the HUD's top bar as the camera
// follows the soldier; where the camp opens and by each marker of the first row of
// structures, none may run into the gold counter or the level caption.
TEST_F(CampTest, TheLockBoardsStayClearOfTheTopBarWhereTheSoldierStands) {
    // Two cleared stages are below both unlock levels, 5 and 10, so the boards are still standing
    // and no reveal moves the camera.
    Visit(2);
    ASSERT_TRUE(CampBehaviour::Is());
    GameObject* character = GameObject::Find("Character");
    ASSERT_NE(character, nullptr);
    ASSERT_TRUE(InterfaceEventListener::This && InterfaceEventListener::This->m_gold);
    GameObject& gold = InterfaceEventListener::This->m_gold->gameObject();
    ASSERT_TRUE(gold.activeInHierarchy());
    ASSERT_TRUE(CampBehaviour::This->m_level);
    GameObject& caption = CampBehaviour::This->m_level->gameObject();

    // Starts with the place where the camp puts the character, before anything moves it.
    std::vector<Vector3> stands = {character->transform().position()};
    // The first row of structures, the ones a new camp offers.
    for (CampStructure* structure : CampBehaviour::This->GetComponentsInChildren<CampStructure>())
        if (structure->transform().position().z < 10.0f) stands.push_back(structure->transform().position());
    // Without this, a content change that empties the first row would leave only the opening
    // position tested.
    ASSERT_GT(stands.size(), 1u);
    for (const Vector3& stand : stands) {
        SCOPED_TRACE("soldier at " + std::to_string(stand.x) + ", " + std::to_string(stand.z));
        character->transform().SetPosition(stand);
        // Gives the rig time to follow the new position before anything is projected.
        game->RunFrames(2);
        CampCamera* rig = CampCamera::GetCampCamera();
        ASSERT_NE(rig, nullptr);
        const Camera* camera = rig->Get();
        ASSERT_NE(camera, nullptr);
        int seen = 0;
        for (CampAreaLock* lock : CampBehaviour::This->GetComponentsInChildren<CampAreaLock>()) {
            const ::Transform* board = lock->transform().Find("Board");
            ASSERT_NE(board, nullptr) << lock->gameObject().name;
            const auto* rect = dynamic_cast<const RectTransform*>(board);
            ASSERT_NE(rect, nullptr);
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            // Starts from reversed extremes, so the first corner replaces both values and the box
            // then grows to hold all four. All corners are needed because perspective can turn the
            // board into an uneven shape on screen.
            Vector2 low(1e9f), high(-1e9f);
            for (const Vector3& corner : corners) {
                const Vector3 screen = camera->WorldToScreenPoint(corner);
                low = glm::min(low, Vector2(screen.x, screen.y));
                high = glm::max(high, Vector2(screen.x, screen.y));
            }
            const Rect area{low.x, low.y, high.x - low.x, high.y - low.y};
            // A board wholly above or below the screen cannot touch the HUD and is not counted as
            // seen.
            if (area.yMin() > static_cast<float>(Screen::height) || area.yMax() < 0.0f) continue;
            ++seen;
            for (GameObject* widget : {&gold, &caption}) {
                const std::optional<Rect> shown = ScriptedPlayer::ScreenRectOf(*widget);
                ASSERT_TRUE(shown.has_value()) << widget->name;
                // The comparisons are strict, so edges that only touch do not count as an overlap.
                const bool overlaps = area.xMin() < shown->xMax() && shown->xMin() < area.xMax() &&
                                      area.yMin() < shown->yMax() && shown->yMin() < area.yMax();
                EXPECT_FALSE(overlaps) << lock->gameObject().name << "'s board runs into " << widget->name;
            }
        }
        // If every board were off screen, the overlap check would pass without having measured
        // anything.
        EXPECT_GE(seen, 1) << "the next field's board is in view";
    }
}

TEST_F(CampTest, ALockDueAfterTheFifthStageIsRevealedOnceThenOpenAtOnce) {
    // One stage short of the lock's level of 5, so nothing may be stored and the rig stays put.
    Visit(4);
    ASSERT_NE(Lock(kLock5), nullptr) << "closed after four stages";
    EXPECT_FALSE(Revealed(kLock5));
    EXPECT_FALSE(Flying());
    Leave();

    Visit(5);
    // The key is written before the lock opens, so a visit cut short still counts as the reveal.
    EXPECT_TRUE(Revealed(kLock5)) << "stored as the reveal starts";
    ASSERT_NE(Lock(kLock5), nullptr);
    Animator* opening = Lock(kLock5)->GetComponentInChildren<Animator>(true);
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->enabled());
    EXPECT_TRUE(Flying()) << "the rig flies to the lock";
    EXPECT_FALSE(CampCameraOn());
    // The reveal is sampled at 1.2, 2.9 and 3.9 seconds: the lock is opening, then it is gone
    // while the rig is still on its way back, then the camp camera has taken over again.
    game->RunSeconds(1.2f);
    EXPECT_TRUE(opening->enabled()) << "the lock opens after a second";
    EXPECT_NE(Lock(kLock5), nullptr);
    game->RunSeconds(1.7f);
    EXPECT_EQ(Lock(kLock5), nullptr) << "destroyed once opened";
    EXPECT_FALSE(CampCameraOn()) << "still flying back";
    game->RunSeconds(1.0f);
    EXPECT_TRUE(CampCameraOn());
    Leave();

    // On later visits the lock is deactivated rather than animated and destroyed, so AnyLock still
    // finds it while Lock does not.
    Visit(6);
    EXPECT_EQ(Lock(kLock5), nullptr);
    ASSERT_NE(AnyLock(kLock5), nullptr);
    EXPECT_FALSE(AnyLock(kLock5)->activeSelf()) << "open at once on a later visit";
    EXPECT_FALSE(Flying());
    EXPECT_TRUE(CampCameraOn());
    EXPECT_NE(Lock(kLock10), nullptr) << "the next area is still closed";
}

// Ten stages make both locks due at once. The first takes the rig, and the second must not store
// its key without having been shown, or its reveal would be lost.
TEST_F(CampTest, OfTwoDueLocksOnlyTheFirstIsRevealedPerVisit) {
    Visit(10);
    EXPECT_TRUE(Revealed(kLock5));
    EXPECT_FALSE(Revealed(kLock10)) << "the rig was busy: the second waits";
    EXPECT_NE(Lock(kLock10), nullptr);
    // Long enough for the first reveal to run to its end, the flight back included.
    game->RunSeconds(4.0f);
    Leave();

    // The count is the same as before. The first lock now has its key and opens without a flight,
    // which leaves the rig free for the second.
    Visit(10);
    EXPECT_FALSE(AnyLock(kLock5)->activeSelf());
    EXPECT_TRUE(Revealed(kLock10));
    EXPECT_TRUE(Flying());
    // Past the moment the lock is destroyed, though the rig may still be flying back.
    game->RunSeconds(3.0f);
    EXPECT_EQ(Lock(kLock10), nullptr);
}

TEST_F(CampTest, ALockShowsTheProgressTowardItsLevel) {
    // The locks made below take their progress from this visit's five cleared stages.
    Visit(5);
    struct Row {
        const char* name;
        int unlockLevel;
        const char* cleared;
        const char* needed;
        const char* caption;
        float fill;
    };
    // The fill is cleared over needed, 5 / 6 for the first row. An unlock level of 0 would divide
    // by zero, so that lock shows an empty bar.
    const Row rows[] = {
        {"a level 6 lock after five stages", 6, "5", "6", "LEVEL 6 CLEAR", 5.0f / 6.0f},
        {"a level 0 lock has no fill", 0, "5", "0", "LEVEL 0 CLEAR", 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& object = GameObject::Create(row.name);
        Text& cleared = GameObject::Create("Cleared").AddComponent<Text>();
        Text& needed = GameObject::Create("Needed").AddComponent<Text>();
        Text& caption = GameObject::Create("Caption").AddComponent<Text>();
        Image& fill = GameObject::Create("Fill").AddComponent<Image>();
        CampAreaLock& lock = object.AddComponent<CampAreaLock>();
        // The level and the widgets are filled in before the next frame runs, as that is when the
        // lock writes its progress into them.
        lock.unlockLevel = row.unlockLevel;
        lock.Level1s = {&cleared};
        lock.Level2s = {&needed};
        lock.Level3s = {&caption};
        lock.FillAmounts = {&fill};
        game->RunFrames(1);
        EXPECT_EQ(cleared.text, row.cleared);
        EXPECT_EQ(needed.text, row.needed);
        EXPECT_EQ(caption.text, row.caption);
        EXPECT_FLOAT_EQ(fill.fillAmount(), row.fill);
        // The level 0 lock is already due with five stages cleared, yet it stays active, because
        // it does not open itself.
        EXPECT_TRUE(object.activeSelf()) << "the camp switch is on: only the camp opens locks";
    }
    // The content's level 10 lock on the same visit.
    GameObject* lock10 = Lock(kLock10);
    ASSERT_NE(lock10, nullptr);
    EXPECT_EQ(GameObject::Find("Lock_Area03")->GetComponent<CampAreaLock>()->Level3s.front()->text, "LEVEL 10 CLEAR");
    // Five of ten stages fill half the bar.
    EXPECT_FLOAT_EQ(lock10->GetComponent<CampAreaLock>()->FillAmounts.front()->fillAmount(), 0.5f);
}

TEST_F(CampTest, LeavingDuringTheRevealIsSafeAndLeavesTheAreaOpen) {
    // The three moments fall in different parts of the reveal: on the way to the lock, while it is
    // opening, and after it is gone with the rig flying back.
    for (const float after : {0.2f, 1.5f, 3.0f}) {
        SCOPED_TRACE(after);
        // Without this the second and third rounds would find the lock already revealed and there
        // would be no flight to interrupt.
        PlayerPrefs::DeleteKey(std::string("Camp.Area.Unlock.") + kLock5);
        Visit(5);
        ASSERT_TRUE(Revealed(kLock5));
        game->RunSeconds(after);
        Leave();
        game->RunSeconds(4.0f);   // the queued steps come due with camp and lock gone
        Visit(5);
        EXPECT_FALSE(AnyLock(kLock5)->activeSelf()) << "open at once after the cut visit";
        EXPECT_FALSE(Flying());
        Leave();
    }
}

TEST_F(CampTest, TheExitLeadsToWhatIsPending) {
    struct Row {
        const char* name;
        MODE mode;
        bool tournament, hardLevel, combat;
        int tournamentIndex, hardLevelIndex;
        int buildIndex;   // -1: the current stage by name
    };
    // Rows run from the highest priority to the lowest, and -1 means nothing is pending. An index
    // past the end of its group wraps: challenge 19 becomes 7 and gives scene 4 + 7 = 11,
    // tournament 13 lands on 16 + 3 = 19, and hard level 14 lands on the same scene as hard level
    // 4, 26 + 4 = 30.
    const Row rows[] = {
        {"challenge mode wins over everything", MODE::CHALLENGE, true, true, false, 3, 4, 4 + 7},
        {"a pending tournament wins over a hard level", MODE::NOTHING, true, true, false, 13, 4, 16 + 3},
        {"a tournament needs its switch", MODE::NOTHING, false, true, false, 13, 4, 26 + 4},
        {"a hard level", MODE::NOTHING, true, true, false, -1, 14, 26 + 4},
        {"no hard level while combat is on", MODE::NOTHING, true, true, true, -1, 4, -1},
        {"nothing pending: the stage", MODE::NOTHING, true, true, false, -1, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row leaves the camp through its exit, so the camp has to be loaded again for the
        // next one.
        Visit(6);
        // Set after the visit and before the click, since the exit picks its destination when it
        // is pressed.
        GameBehaviour::nMode = row.mode;
        GameBehaviour::challengeIndex = 19;
        ABTest::Tournament = row.tournament;
        ABTest::HardLevel = row.hardLevel;
        ABTest::Combat = row.combat;
        GameBehaviour::tournamentIndex = row.tournamentIndex;
        GameBehaviour::hardLevelIndex = row.hardLevelIndex;
        ButtonCampOut* exit = GameObject::Find("CampOut")->GetComponent<ButtonCampOut>();
        ASSERT_NE(exit, nullptr);
        EXPECT_TRUE(exit->ONCLICK());
        // Waits for both conditions: the camp being gone does not yet mean that the scene change
        // has finished.
        ASSERT_TRUE(game->RunUntil([] { return !SceneChanger::Current() && !CampBehaviour::Is(); }, 240));
        if (row.buildIndex >= 0) EXPECT_EQ(GameBehaviour::currentStage.buildIndex(), row.buildIndex);
        else EXPECT_EQ(GameBehaviour::currentStage.name(), Game().GetStageSceneName());
        EXPECT_EQ(SceneManager::GetActiveScene(), GameBehaviour::currentStage);
        EXPECT_FALSE(LibraryBase::GetScene(SceneLevel::Camp).isLoaded());
        // Clears away the stage the exit loaded, so that the next visit does not start on top of
        // it.
        LibraryBase::UnloadScene(GameBehaviour::currentStage);
        game->RunFrames(2);
    }
}

TEST_F(CampTest, AfterStageTwoTheGameGoesThroughTheCampAndOutByItsButton) {
    // The index counts from 0, so 1 is stage two; moving on makes it 2, which the camp captions as
    // level 3.
    GameBehaviour::stageIndex = 1;
    Game().StageLoad();
    ASSERT_TRUE(RunUntilSettled(*game));
    // Keeps a handle on the stage, because currentStage refers to the camp once the change is
    // done.
    const Scene stage2 = GameBehaviour::currentStage;
    Game().NextStage(true);
    ASSERT_TRUE(RunUntilSettled(*game));
    ASSERT_EQ(GameBehaviour::currentStage.buildIndex(), 3);
    ASSERT_TRUE(CampBehaviour::Is());
    game->RunFrames(2);
    EXPECT_FALSE(stage2.isLoaded());
    EXPECT_TRUE(UserInterface::Is());
    EXPECT_FALSE(ViewRewardLegacy::Is());
    InterfaceEventListener* hud = InterfaceEventListener::This.Get();
    ASSERT_NE(hud, nullptr);
    // These HUD parts belong to the stage and have to be off while the camp is up.
    EXPECT_FALSE(hud->m_camp->activeSelf());
    EXPECT_FALSE(hud->m_status->activeSelf());
    EXPECT_FALSE(hud->m_shop->activeSelf());
    EXPECT_EQ(CampBehaviour::This->m_level->text, "LEVEL 3");

    // The player touches the exit button where it is on screen.
    GameObject* out = GameObject::Find("CampOut");
    ASSERT_NE(out, nullptr);
    const std::optional<Vector2> centre = ScriptedPlayer::ScreenPointOf(*out);
    ASSERT_TRUE(centre.has_value());
    game->RunSeconds(1.0f);   // the capture of the change has faded
    // The tap goes through the input path at the button's place on screen, so it also fails if
    // something covers the button, which a direct ONCLICK would not notice.
    game->input.Tap(*centre);
    ASSERT_TRUE(game->RunUntil([] { return !CampBehaviour::Is() && !SceneChanger::Current(); }, 240));
    EXPECT_EQ(GameBehaviour::currentStage.name(), Game().GetStageSceneName());
    // Passing through the camp must not advance the run a second time.
    EXPECT_EQ(GameBehaviour::stageIndex, 2);
    EXPECT_FALSE(LibraryBase::GetScene(SceneLevel::Camp).isLoaded());
    EXPECT_TRUE(hud->m_main->activeSelf());

    // From the stage, the HUD's camp button swaps the stage for the camp.
    const Scene stage3 = GameBehaviour::currentStage;
    ButtonCamp* camp = hud->m_camp->GetComponent<ButtonCamp>();
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->ONCLICK());
    // The camp's build index is 3, so this waits until it has become the current stage.
    ASSERT_TRUE(game->RunUntil([] { return GameBehaviour::currentStage.buildIndex() == 3; }, 240));
    // The old stage may still be unloading when the camp becomes current, so the check on it comes
    // a little later.
    game->RunFrames(2);
    EXPECT_TRUE(CampBehaviour::Is());
    EXPECT_EQ(SceneManager::GetActiveScene(), GameBehaviour::currentStage);
    EXPECT_FALSE(stage3.isLoaded()) << stage3.name();
}

}  // namespace
