/*
 * Drives the shared canvas through the static calls of CommonUI and reads the outcome back from
 * scene objects, the engine log and the recorder's journal. Most tests begin with LoadShared,
 * which leaves CommonUI::Instance set; dialogs are then reached through that instance and judged
 * by whether their objects are active. The position tests pick screen sizes that make the ratio of
 * pixels to canvas units a plain number, so expected values can be worked out by hand. One test
 * loads no scene, so the static calls meet an empty Instance, and the last fixture swaps the test
 * content for the real game's.
 */
#include "studio/ui/CommonUI.h"

#include "framework/app/ApplicationBehaviour.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "studio/ui/CautionScreen.h"
#include "studio/ui/LogoScreen.h"
#include "studio/ui/RateAppScreen.h"
#include "tests/platform/RecordingComponents.h"

#include <algorithm>
#include "tests/framework/GameBoot.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

using testing::ElementsAre;

namespace {

// Checks per component, so a failure names the axis. The default tolerance of 0.01 absorbs float
// rounding in the conversions yet is far smaller than an error of one unit.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The z check matters for overlay positions, which are expected to lie at z 0.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// "Shared": the shared canvas (an overlay scaled from 1080 x 1920) with its probe,
// backdrop, two preload objects, the dialogs and a logo cover, and a second canvas
// "Other" at two pixels a unit with a "Marker" at (100, 150) from its lower left.
class CommonUITest : public RecordingTest {
protected:
    // Scene names such as "Shared", "Second" and "CameraShared" are looked up in this content, so
    // a new test scene has to be added there.
    std::string Content() override { return TestContent("commonui"); }

    // Two frames are needed: the scene is built at the end of the first, and the second is the one
    // in which the preload objects get switched off. Tests that use this helper therefore start
    // with the canvas settled.
    void LoadShared() {
        SceneManager::LoadScene("Shared");
        game->RunFrames(2);
        ASSERT_TRUE(CommonUI::Instance);
    }
    // Active or not.
    static GameObject& Find(const std::string& name) {
        // Passing true includes inactive objects, which the tests need for things like a hidden
        // "Blind". The first object with the name wins, so names looked up here should be unique
        // across the loaded scenes.
        for (Transform* each : GameObject::FindObjectsOfType<Transform>(true))
            if (each->gameObject().name == name) return each->gameObject();
        // Throwing lets callers take the reference unchecked; the test framework reports the
        // exception as a failure of the running test.
        throw std::runtime_error("no object [" + name + "]");
    }
    // Dereferences the instance, so it may be called only once a shared canvas is loaded.
    static CommonUI& Shared() { return *CommonUI::Instance; }
    // Uses activeInHierarchy, so a dialog under a switched-off parent counts as closed, as does an
    // empty reference.
    static bool Open(const Ref<CautionScreen>& dialog) { return dialog && dialog->gameObject().activeInHierarchy(); }
    // Uses activeSelf, so the answer is the field's own switch and does not depend on whether the
    // dialog around it is open.
    static bool Shown(const Ref<Text>& text) { return text && text->gameObject().activeSelf(); }
    static bool Shown(const Ref<Button>& button) { return button && button->gameObject().activeSelf(); }
    // The count runs over the log gathered so far, so expectations grow with each opening instead
    // of starting again from zero.
    int StorePageOpenings() const { return game->log.Count("store page of"); }
};

TEST_F(CommonUITest, CreationShowsTheCoverHidesTheBackdropAndHoldsThePreloadsUntilTheFirstFrame) {
    SceneManager::LoadScene("Shared");
    game->RunFrames(1);   // builds the scene at its end
    ASSERT_TRUE(CommonUI::Instance);
    EXPECT_EQ(&CommonUI::Instance->gameObject(), &Find("Shared"));
    EXPECT_TRUE(LogoScreen::Active());
    EXPECT_FALSE(Find("Blind").activeSelf());
    EXPECT_TRUE(Find("Preload A").activeSelf());
    EXPECT_TRUE(Find("Preload B").activeSelf());

    game->RunFrames(1);
    EXPECT_FALSE(Find("Preload A").activeSelf());
    EXPECT_FALSE(Find("Preload B").activeSelf());
    // The journal fixes the order: A is created and activated before B, and both are switched off
    // only in the second frame. That makes six entries, and the three further frames below must
    // add none.
    EXPECT_THAT(Recorder::journal, ElementsAre("A:OnCreated", "A:OnActivated", "B:OnCreated", "B:OnActivated",
                                               "A:OnDeactivated", "B:OnDeactivated"));
    game->RunFrames(3);
    EXPECT_EQ(Recorder::journal.size(), 6u) << "hidden for good";
}

TEST_F(CommonUITest, ASecondSharedCanvasSwitchesItselfOff) {
    LoadShared();
    CommonUI* first = CommonUI::Instance.Get();
    // Additive loading keeps the first scene, so two shared canvases exist at once and the
    // newcomer has to give way.
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    game->RunFrames(2);
    EXPECT_EQ(CommonUI::Instance.Get(), first);
    EXPECT_FALSE(Find("Second Shared").activeSelf());
    const auto& journal = Recorder::journal;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // A count of zero means that not even a creation entry was written for the second canvas's
    // recorders.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& line) { return line.rfind("second:", 0) == 0; }), 0)
        << "its preload objects are never switched on";
}

TEST_F(CommonUITest, TheBackdropIsSwitchedOnAndOff) {
    LoadShared();
    CommonUI::ShowBlind();
    EXPECT_TRUE(Find("Blind").activeSelf());
    CommonUI::HideBlind();
    EXPECT_FALSE(Find("Blind").activeSelf());
}

TEST_F(CommonUITest, TheCautionDialogCanHideItsHeadAndOffersOkOnly) {
    LoadShared();
    CautionScreen& caution = *Shared().cautionScreen;
    // Opened once with everything, so that the next opening must hide what it is not given.
    caution.Show("old head", "old body", [] {}, [] {}, true);
    caution.OnClickOkButton();

    // std::nullopt hides the head, while the body is given and so shows. No callbacks are passed
    // here, and the No button left over from the first opening must disappear.
    CommonUI::ShowCautionScreen(std::nullopt, std::string("Only a body"));
    EXPECT_TRUE(Open(Shared().cautionScreen));
    EXPECT_FALSE(Shown(caution.head));
    EXPECT_TRUE(Shown(caution.body));
    EXPECT_EQ(caution.body->text, "Only a body");
    EXPECT_FALSE(Shown(caution.noButton));
    EXPECT_TRUE(Shown(caution.okButton));
    // OK closes the dialog even though no action was supplied for it.
    caution.OnClickOkButton();
    EXPECT_FALSE(Open(Shared().cautionScreen));
}

// Reachability is changed between two otherwise equal calls, so it has to be asked at the moment
// of the call. A carrier data connection counts as reachable.
TEST_F(CommonUITest, TheAdCautionOpensOnlyWhileTheNetworkIsReachable) {
    LoadShared();
    Device::SetReachability(NetworkReachability::NotReachable);
    CommonUI::ShowAdCautionScreen();
    EXPECT_FALSE(Open(Shared().cautionScreen));

    Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    CommonUI::ShowAdCautionScreen();
    ASSERT_TRUE(Open(Shared().cautionScreen));
    EXPECT_EQ(Shared().cautionScreen->head->text, "Is there no advertising?");
    EXPECT_EQ(Shared().cautionScreen->body->text, "Sorry, Ad inventory is missing");
    EXPECT_FALSE(Shown(Shared().cautionScreen->noButton));
}

TEST_F(CommonUITest, TheForceUpdateDialogReopensAfterEveryOkAndOpensTheStoreEachTime) {
    LoadShared();
    CommonUI::ShowForceUpdateScreen();
    // The force-update message uses the same dialog object as the ordinary caution, so the two
    // cannot be open side by side.
    CautionScreen& caution = *Shared().cautionScreen;
    ASSERT_TRUE(Open(Shared().cautionScreen));
    EXPECT_EQ(caution.head->text, "New version available");
    EXPECT_EQ(caution.body->text, "Please, update app to new version");
    // Opening the dialog does not visit the store by itself; that takes a press of OK.
    EXPECT_EQ(StorePageOpenings(), 0);
    // No frame runs between the press and the checks, so the dialog must already be open again
    // when Press returns. The store count equals the number of presses: 1, 2, 3.
    for (int press = 1; press <= 3; ++press) {
        caution.okButton->Press();
        EXPECT_TRUE(Open(Shared().cautionScreen)) << "press " << press;
        EXPECT_EQ(StorePageOpenings(), press);
    }
    // The back key takes the same path as OK, so it adds a fourth store opening and the dialog
    // still cannot be dismissed.
    EXPECT_TRUE(Shared().OnClickBackButton()) << "the back key presses OK as well";
    EXPECT_TRUE(Open(Shared().cautionScreen));
    EXPECT_EQ(StorePageOpenings(), 4);
}

TEST_F(CommonUITest, TheQuitDialogNamesTheProductQuitsOnOkAndLeavesTheBackKeyAlone) {
    LoadShared();
    // Set after the canvas is loaded but before the dialog is shown, so the head text has to be
    // composed at opening time.
    Application::productName = "Sniper";
    CommonUI::ShowExitScreen();
    CautionScreen& exit = *Shared().exitScreen;
    ASSERT_TRUE(Open(Shared().exitScreen));
    EXPECT_EQ(exit.head->text, "Quit Sniper?");
    EXPECT_EQ(exit.body->text, "Would you like to quit the game?");
    EXPECT_TRUE(Shown(exit.noButton));

    // False means the shared canvas did not use the key press; the quit dialog stays open, unlike
    // the dialogs closed by the back key further down.
    EXPECT_FALSE(Shared().OnClickBackButton());
    EXPECT_TRUE(Open(Shared().exitScreen));

    exit.noButton->Press();
    EXPECT_FALSE(Open(Shared().exitScreen));
    EXPECT_FALSE(Application::IsQuitRequested());

    // The No button closed the dialog without asking to quit, so it is opened afresh to try the OK
    // path.
    CommonUI::ShowExitScreen();
    exit.okButton->Press();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(CommonUITest, TheNoInternetDialogHidesBothTextFields) {
    LoadShared();
    CautionScreen& internet = *Shared().internetCautionScreen;
    CommonUI::ShowInternetCautionScreen();
    ASSERT_TRUE(Open(Shared().internetCautionScreen));
    // Both fields are hidden because this dialog is opened without texts; its message stands
    // elsewhere in the dialog, which the in-game test at the end confirms.
    EXPECT_FALSE(Shown(internet.head));
    EXPECT_FALSE(Shown(internet.body));
    EXPECT_FALSE(Shown(internet.noButton));
}

// The dialogs open in the order caution, internet, rate but close in the order internet, caution,
// rate. The back key thus follows a fixed priority and not the order of opening.
TEST_F(CommonUITest, TheBackKeyClosesOneSharedDialogAPressInOrder) {
    LoadShared();
    int notNow = 0;
    CommonUI::ShowCautionScreen(std::string("Head"), std::string("Body"));
    CommonUI::ShowInternetCautionScreen();
    CommonUI::ShowRateAppScreen([&] { ++notNow; });
    GameObject& rate = Shared().rateAppScreen->gameObject();
    ASSERT_TRUE(rate.activeSelf());

    EXPECT_TRUE(Shared().OnClickBackButton());
    EXPECT_FALSE(Open(Shared().internetCautionScreen));
    EXPECT_TRUE(Open(Shared().cautionScreen)) << "one press closes one dialog";

    EXPECT_TRUE(Shared().OnClickBackButton());
    EXPECT_FALSE(Open(Shared().cautionScreen));
    EXPECT_TRUE(rate.activeSelf());
    EXPECT_EQ(notNow, 0);

    EXPECT_TRUE(Shared().OnClickBackButton());
    EXPECT_FALSE(rate.activeSelf());
    EXPECT_EQ(notNow, 0) << "the back key closes the rate dialog; Not now is its own button";

    // With the three dialogs closed the call returns false, which tells the caller that the key
    // press is still unused.
    EXPECT_FALSE(Shared().OnClickBackButton()) << "nothing of the shared canvas is open";
    EXPECT_EQ(notNow, 0);
}

TEST_F(CommonUITest, TheCanvasHeightFollowsTheScreensAspectAtTheReferenceWidth) {
    LoadShared();
    ASSERT_TRUE(CommonUI::CanvasScaler());
    EXPECT_EQ(CommonUI::CanvasScaler(), Find("Shared").GetComponent<CanvasScaler>());
    struct Row {
        int width;
        int height;
        float canvasHeight;
    };
    // The width always maps to 1080 units, so the height is the screen height divided by width /
    // 1080. For 2340 x 1080 the scale is 2340 / 1080 = 2.1667, and 1080 / 2.1667 = 498.46. The
    // other two rows have scale 1 and keep their pixel height.
    for (const Row row : {Row{1080, 2340, 2340.0f}, Row{2340, 1080, 498.46f}, Row{1080, 1920, 1920.0f}}) {
        game->SetScreen(row.width, row.height);
        EXPECT_NEAR(CommonUI::CanvasHeight(), row.canvasHeight, 1e-2f) << row.width << " x " << row.height;
    }
}

TEST_F(CommonUITest, TheSizesAreThoseOfTheSharedCanvasInCanvasUnits) {
    // Set before loading, so the canvas is built at this size. 2160 / 1080 = 2, and 3840 / 2 gives
    // the expected height of 1920 units.
    game->SetScreen(2160, 3840);   // two pixels a unit
    LoadShared();
    ExpectNear(CommonUI::RectSize(), Vector2(1080.0f, 1920.0f));
    const auto* area = dynamic_cast<const RectTransform*>(&Find("Shared").transform());
    ASSERT_TRUE(area);
    EXPECT_EQ(CommonUI::Size(), area->sizeDelta);
}

TEST_F(CommonUITest, CanvasAndScreenPositionsConvertBothWays) {
    struct Row {
        int width;
        int height;
        float pixelsPerUnit;
    };
    for (const Row row : {Row{1080, 1920, 1.0f}, Row{2160, 3840, 2.0f}}) {
        SCOPED_TRACE(row.pixelsPerUnit);
        // Each row begins again from a restarted engine, so the canvas is built at the row's
        // screen size and nothing carries over from the previous row.
        game->Restart();
        game->SetScreen(row.width, row.height);
        LoadShared();
        const Vector2 canvas(120.0f, 340.0f);
        const Vector3 screen = CommonUI::CanvasToWorldPos(canvas);
        // At two pixels a unit (120, 340) becomes (240, 680, 0); at one pixel a unit the numbers
        // stay the same.
        ExpectNear(screen, Vector3(canvas * row.pixelsPerUnit, 0.0f));
        ExpectNear(CommonUI::GetScreenPosByCanvasPos(canvas), screen);
        ExpectNear(CommonUI::GetCanvasPosByScreenPos(Vector2(screen)), canvas);
        // The middle of the screen is (540, 960) in canvas units for both rows, because dividing
        // by the scale cancels the larger pixel size.
        ExpectNear(CommonUI::GetCanvasPosByScreenPos(Vector2(row.width / 2.0f, row.height / 2.0f)),
                   Vector2(540.0f, 960.0f));
    }
}

TEST_F(CommonUITest, ACameraSpaceSharedCanvasAnswersTheSameCanvasPositions) {
    SceneManager::LoadScene("CameraShared");
    game->RunFrames(2);
    ASSERT_TRUE(CommonUI::Instance);
    ExpectNear(CommonUI::GetCanvasPosByScreenPos(Vector2(540.0f, 960.0f)), Vector2(540.0f, 960.0f));
    // The centre alone could come out right with a wrong scale or a flipped axis. This point lies
    // a tenth across the width and nine tenths up the height, so such a mistake would show.
    ExpectNear(CommonUI::GetCanvasPosByScreenPos(Vector2(108.0f, 1728.0f)), Vector2(108.0f, 1728.0f));
}

TEST_F(CommonUITest, AWorldPointIsPlacedThroughTheMainCameraLookedUpAgainWhenItGoes) {
    LoadShared();
    EXPECT_EQ(CommonUI::WorldToCanvasPos(Vector3(0.0f, 0.0f, 10.0f)), Vector2(0.0f)) << "no main camera yet";

    GameObject& first = GameObject::Create("First Camera");
    first.tag = "MainCamera";
    first.AddComponent<Camera>();
    game->RunFrames(1);
    // The camera stands at the origin, so a point straight ahead of it lands in the middle of the
    // canvas.
    ExpectNear(CommonUI::WorldToCanvasPos(Vector3(0.0f, 0.0f, 10.0f)), Vector2(540.0f, 960.0f));

    // The frame run after this lets the destruction take effect, so the next lookup must find the
    // second camera instead of holding on to the first.
    Object::Destroy(&first);
    GameObject& second = GameObject::Create("Second Camera");
    second.tag = "MainCamera";
    second.transform().localPosition = Vector3(5.0f, 0.0f, 0.0f);
    second.AddComponent<Camera>();
    game->RunFrames(1);
    // The second camera stands at x = 5, so this point is straight ahead of it. Seen from the
    // first camera's place it would be off centre, which proves which camera was used.
    ExpectNear(CommonUI::WorldToCanvasPos(Vector3(5.0f, 0.0f, 10.0f)), Vector2(540.0f, 960.0f));
    // An off-centre point is compared with the camera's own answer. Screen pixels can stand for
    // canvas units here because the canvas is at one pixel a unit.
    const Vector3 seen = second.GetComponent<Camera>()->WorldToScreenPoint(Vector3(6.0f, 1.0f, 10.0f));
    ExpectNear(CommonUI::WorldToCanvasPos(Vector3(6.0f, 1.0f, 10.0f)), Vector2(seen));
}

TEST_F(CommonUITest, AStandardPositionIsReadInTheFrameOfTheRectanglesOwnCanvas) {
    LoadShared();
    auto* marker = dynamic_cast<RectTransform*>(&Find("Marker").transform());
    ASSERT_TRUE(marker);
    // The marker sits 200 x 300 pixels from the corner of its own canvas, at two pixels a unit.
    // The expected (100, 150) is therefore in that canvas's units, not in those of the shared one.
    ExpectNear(CommonUI::GetStandardCanvasPos(marker), Vector2(100.0f, 150.0f));
    EXPECT_EQ(Find("Probe").transform().parent(), &Find("Shared").transform()) << "the probe goes back";
    // A conversion made after the detour must still answer in the shared canvas's scale of one
    // pixel a unit.
    ExpectNear(CommonUI::CanvasToWorldPos(Vector2(10.0f, 20.0f)), Vector3(10.0f, 20.0f, 0.0f));
}

// No scene is loaded, so each call has to cope with an empty Instance. The getters answer zero or
// null, and GetStandardCanvasPos is given a null rectangle as well.
TEST_F(CommonUITest, WithoutASharedCanvasEverythingAnswersZeroAndDoesNothing) {
    EXPECT_FALSE(CommonUI::Instance);
    EXPECT_EQ(CommonUI::RectSize(), Vector2(0.0f));
    EXPECT_EQ(CommonUI::Size(), Vector2(0.0f));
    EXPECT_EQ(CommonUI::CanvasScaler(), nullptr);
    EXPECT_EQ(CommonUI::CanvasHeight(), 0.0f);
    EXPECT_EQ(CommonUI::WorldToCanvasPos(Vector3(1.0f)), Vector2(0.0f));
    EXPECT_EQ(CommonUI::CanvasToWorldPos(Vector2(1.0f)), Vector3(0.0f));
    EXPECT_EQ(CommonUI::GetScreenPosByCanvasPos(Vector2(1.0f)), Vector3(0.0f));
    EXPECT_EQ(CommonUI::GetCanvasPosByScreenPos(Vector2(1.0f)), Vector2(0.0f));
    EXPECT_EQ(CommonUI::GetStandardCanvasPos(nullptr), Vector2(0.0f));
    CommonUI::ShowBlind();
    CommonUI::HideBlind();
    CommonUI::ShowCautionScreen(std::string("a"), std::string("b"));
    CommonUI::ShowAdCautionScreen();
    CommonUI::ShowForceUpdateScreen();
    CommonUI::ShowRateAppScreen();
    CommonUI::ShowExitScreen();
    CommonUI::ShowInternetCautionScreen();
    // Runs a frame after the calls, so that work they might have put off would surface inside this
    // test.
    game->RunFrames(1);
}

// The game's own start-up scene.
class CommonUIInGameTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
};

TEST_F(CommonUIInGameTest, TheNoInternetDialogShowsItsOwnMessage) {
    BootGame(*game);
    ASSERT_TRUE(RunUntilStarted(*game));
    ASSERT_TRUE(CommonUI::Instance);
    CommonUI::ShowInternetCautionScreen();
    ASSERT_TRUE(CommonUI::Instance->internetCautionScreen);
    const GameObject& dialog = CommonUI::Instance->internetCautionScreen->gameObject();
    ASSERT_TRUE(dialog.activeInHierarchy());
    std::vector<std::string> shown;
    // Counts a text only if its object is active up through its parents and the component itself
    // is enabled, so a message that exists but is not displayed cannot satisfy the check.
    for (const Text* text : dialog.GetComponentsInChildren<Text>())
        if (text->gameObject().activeInHierarchy() && text->enabled()) shown.push_back(text->text);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& line) { return line.find("internet") != std::string::npos; }))
        << "the dialog opens with no texts given, so its message must stand outside its head and body fields";
}

}  // namespace
