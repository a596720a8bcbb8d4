/*
 * Drives a button through a loaded UI scene with simulated presses and releases and checks what it
 * does in answer. Results are read from two places: the shared journal, to which bound operations,
 * code handlers and the phase recorder append strings, and the tint on the button's graphic. Tests
 * that count or order clicks go through the journal, while state tests change a component, run a
 * frame and read the tint again. A parameterised table covers the conditions under which a press
 * and release must not count as a click.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Half of a 1080 x 1920 screen. The tests need Play to lie under this point and no selectable to
// lie under offPlay.
constexpr Vector2 onPlay{540.0f, 960.0f};
constexpr Vector2 offPlay{100.0f, 100.0f};

// Counts only entries that are exactly "click", so handler and phase entries in the same journal
// don't disturb it.
int Clicks() { return static_cast<int>(std::count(UiJournal().begin(), UiJournal().end(), "click")); }

// Buttons: "Play" (an image and a button bound to the disabled ClickCounter on the
// same object) inside "Panel", a canvas group, on an overlay canvas.
class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load("Buttons");
    }
};

// A press alone selects Play but journals no click; the click comes with the release.
TEST_F(ButtonTest, AClickRunsItsBoundOperationOnceAtTheUiStep) {
    PressAt(onPlay);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject.Get(), &Find("Play"));

    // Recording covers the release frame only, because ElementsAre must match the whole journal
    // and phase entries from other frames would break it. The flag is static, so it is cleared
    // again to keep it from reaching later tests.
    PhaseRecorder::recording = true;
    ReleaseAt(onPlay);
    PhaseRecorder::recording = false;
    // Before the frame's LateTick and its GUI pass, though ClickCounter is disabled.
    EXPECT_THAT(UiJournal(), ElementsAre("click", "LateTick", "OnDebugGui"));
    // Idle frames after the release must not repeat the click, so the total stays at one.
    game->RunFrames(3);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ButtonTest, HandlersAddedInCodeRunAfterTheBoundCalls) {
    Get<Button>("Play").onClick.Add([] { UiJournal().push_back("handler"); });
    TapAt(onPlay);
    EXPECT_THAT(UiJournal(), ElementsAre("click", "handler"));
}

// One table row: change is applied to Play before the press at onPlay, then the pointer is
// released at releaseAt and clicks is the expected count.
struct NoClickCase {
    const char* name;
    std::function<void(GameObject& play)> change;
    Vector2 releaseAt;
    int clicks;
};

// "Plain" changes nothing and expects 1. It is the control that shows the zeros in the other rows
// come from their change or release point.
const NoClickCase noClickCases[] = {
    {"Plain", [](GameObject&) {}, onPlay, 1},
    {"NotInteractable", [](GameObject& play) { play.GetComponent<Button>()->interactable = false; }, onPlay, 0},
    {"GroupNotInteractable",
     [](GameObject& play) { play.transform().parent()->gameObject().GetComponent<CanvasGroup>()->interactable = false; },
     onPlay, 0},
    {"ButtonDisabled", [](GameObject& play) { play.GetComponent<Button>()->SetEnabled(false); }, onPlay, 0},
    {"ReleasedElsewhere", [](GameObject&) {}, offPlay, 0},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes.
void PrintTo(const NoClickCase& row, std::ostream* os) { *os << row.name; }

class ButtonClicks : public ButtonTest, public testing::WithParamInterface<NoClickCase> {};

TEST_P(ButtonClicks, ClickOnlyWhenInteractableAndReleasedOverIt) {
    GetParam().change(Find("Play"));
    PressAt(onPlay);
    ReleaseAt(GetParam().releaseAt);
    EXPECT_EQ(Clicks(), GetParam().clicks);
}

// Row names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, ButtonClicks, testing::ValuesIn(noClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, TheTargetGraphicShowsTheButtonsState) {
    const Graphic& image = *Find("Play").GetComponent<Graphic>();
    EXPECT_EQ(image.stateTint, (Color{1, 1, 1, 1}));
    PressAt(onPlay);
    EXPECT_EQ(image.stateTint, (Color{0.5f, 0.5f, 0.5f, 1}));
    ReleaseAt(onPlay);
    EXPECT_EQ(image.stateTint, (Color{0.9f, 0.9f, 0.9f, 1}));
    // Setting the field alone is not checked; the tint is read after one frame has run.
    Get<Button>("Play").interactable = false;
    game->RunFrames(1);
    EXPECT_EQ(image.stateTint, Get<Button>("Play").colors.disabledColor);
}

TEST_F(ButtonTest, APressOutsideAnySelectableClearsTheSelection) {
    TapAt(onPlay);
    // Asserted first, so that the empty selection below can only come from the second tap.
    ASSERT_TRUE(EventSystem::current()->currentSelectedGameObject);
    TapAt(offPlay);
    EXPECT_FALSE(EventSystem::current()->currentSelectedGameObject);
}

TEST_F(ButtonTest, NoEventsWithoutAnActiveEventSystem) {
    Find("EventSystem").SetActive(false);
    TapAt(onPlay);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(Clicks(), 0);
}

// Each step builds on the state the one before it left, so the order of the steps matters.
TEST_F(ButtonTest, CanvasGroupsAboveAreFollowedWhenAddedLaterOrLeftByAMove) {
    const Graphic& image = *Find("Play").GetComponent<Graphic>();
    const Color disabled = Get<Button>("Play").colors.disabledColor;
    game->RunFrames(1);
    ASSERT_EQ(image.stateTint, (Color{1, 1, 1, 1}));

    auto& outer = Find("Canvas").AddComponent<CanvasGroup>();
    outer.interactable = false;
    game->RunFrames(1);
    EXPECT_EQ(image.stateTint, disabled) << "a group added above later";

    Get<CanvasGroup>("Panel").ignoreParentGroups = true;
    game->RunFrames(1);
    EXPECT_EQ(image.stateTint, (Color{1, 1, 1, 1})) << "the panel's group shuts out the outer one";

    // Play leaves Panel and with it the group that ignored its parents, so the outer group's
    // interactable = false applies again.
    Find("Play").transform().SetParent(&Find("Canvas").transform());
    game->RunFrames(1);
    EXPECT_EQ(image.stateTint, disabled) << "moved out of the panel, under the outer group alone";

    outer.SetEnabled(false);
    game->RunFrames(1);
    EXPECT_EQ(image.stateTint, (Color{1, 1, 1, 1})) << "a disabled group counts for nothing";
    // Enabled again first, since a disabled group is already ignored and the last check would then
    // prove nothing about destruction.
    outer.SetEnabled(true);
    Object::Destroy(&outer);
    game->RunFrames(2);
    EXPECT_EQ(image.stateTint, (Color{1, 1, 1, 1})) << "nor does a destroyed one";
}

}  // namespace
