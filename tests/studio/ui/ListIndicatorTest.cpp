/*
 * Tests a row of dots that marks the selected entry of a list. The dots come either from a
 * template copied by Init or from images already placed in the scene; in both cases their number
 * is then fixed. Show and Move change the selection, and the tests judge it by the colours of the
 * active dots.
 */
#include "studio/ui/ListIndicator.h"

#include "platform/ui/Image.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

class ListIndicatorTest : public StudioLibTest {
protected:
    // Skips inactive children because the template remains under the holder, switched off. An
    // active child must carry an Image, as its colour is read unchecked.
    static std::vector<Color> Colors(const GameObject& holder) {
        std::vector<Color> colors;
        for (Transform* child : holder.transform().Children())
            if (child->gameObject().activeSelf()) colors.push_back(child->gameObject().GetComponent<Image>()->color);
        return colors;
    }
};

TEST_F(ListIndicatorTest, MakesDotsFromItsTemplateOnceAndLightsTheSelectedOne) {
    Load("Dots");
    ListIndicator& dots = Get<ListIndicator>("Made");
    dots.Init(3);
    // The second Init must be ignored, leaving three dots and not five or eight.
    dots.Init(5);
    EXPECT_EQ(dots.dotCount(), 3);
    EXPECT_FALSE(Find("Dot").activeSelf());
    const Color on{1, 1, 1, 1}, off{0, 0, 0, 1};
    // The index counts from zero, so 1 lights the middle of three dots.
    dots.Show(1);
    EXPECT_EQ(Colors(Find("Made")), (std::vector<Color>{off, on, off}));

    struct Step {
        bool right;
        int wantIndex;
        std::vector<Color> want;
    };
    const Step steps[] = {{true, 2, {off, off, on}},   // to the last dot
                          {true, 2, {off, off, on}},   // stays there
                          {false, 1, {off, on, off}},
                          {false, 0, {on, off, off}},
                          {false, 0, {on, off, off}}};
    // Starting from index 1, the steps give 2, 2, 1, 0, 0: the selection stops at both ends and
    // does not wrap round.
    for (const Step& step : steps) {
        dots.Move(step.right);
        EXPECT_EQ(dots.selectedIndex(), step.wantIndex);
        EXPECT_EQ(Colors(Find("Made")), step.want);
    }
}

TEST_F(ListIndicatorTest, MovingPastTheEndRedrawsNothing) {
    Load("Dots");
    ListIndicator& dots = Get<ListIndicator>("Made");
    dots.Init(2);
    dots.Show(1);
    GameObject& made = Find("Made");
    // Child 0 is the template, so child 2 is the second and selected dot. Grey is neither the lit
    // nor the unlit colour, so a redraw by Move would overwrite it and be seen.
    made.transform().Children()[2]->gameObject().GetComponent<Image>()->color = Color{0.5f, 0.5f, 0.5f, 1};
    dots.Move(true);
    EXPECT_EQ(made.transform().Children()[2]->gameObject().GetComponent<Image>()->color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(ListIndicatorTest, PreparedDotsAreTheActiveImagesOwnImageIncluded) {
    Load("Dots");
    ListIndicator& prepared = Get<ListIndicator>("Prepared");
    // The count is already right before Init is called, and Init(5) then adds nothing.
    EXPECT_EQ(prepared.dotCount(), 3);
    prepared.Init(5);
    EXPECT_EQ(prepared.dotCount(), 3);
}

}  // namespace
