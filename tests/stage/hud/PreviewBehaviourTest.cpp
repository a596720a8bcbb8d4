// The HUD's target preview: tucked below its place at every level start, slid back
// when play starts, and showing the render it is handed.

#include "stage/hud/PreviewBehaviour.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Camera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

namespace {

using HUD = InterfaceEventListener;

// Works on the widget the loaded HUD already holds, so positions are compared with its layout
// place instead of fixed numbers.
class PreviewBehaviourTest : public MainUITest {
protected:
    // The HUD's widget, shown (its object starts hidden), before its first frame.
    PreviewBehaviour& Widget() {
        PreviewBehaviour* widget = HUD::Preview();
        // An EXPECT, because GoogleTest's ASSERT needs a function returning void.
        EXPECT_NE(widget, nullptr);
        widget->gameObject().SetActive(true);
        return *widget;
    }
    static Vector2 At(PreviewBehaviour& widget) { return widget.Transform()->anchoredPosition(); }
};

// Allows a thousandth of a unit for the rounding of moved positions.
void ExpectAt(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(PreviewBehaviourTest, AnAbruptTuckBeforeTheFirstFrameStillMeasuresFromTheLayoutPlace) {
    PreviewBehaviour& widget = Widget();
    // Read before the tuck, while the widget still stands where the layout put it.
    const Vector2 place = At(widget);
    ASSERT_FALSE(widget.isStart) << "no frame has run since the widget was shown";
    PreviewBehaviour::In(false);
    ExpectAt(At(widget), place - Vector2(0.0f, 250.0f));
    game->RunFrames(2);
    // The first frames must not take the tucked position for the place, or a later slide out would
    // end 250 too low.
    ExpectAt(widget.vDefault, place);
    ExpectAt(At(widget), place - Vector2(0.0f, 250.0f));
}

TEST_F(PreviewBehaviourTest, SlidingOutAfterASmoothTuckEndsExactlyAtThePlace) {
    PreviewBehaviour& widget = Widget();
    // One frame lets the widget measure its place into vDefault, which is read next.
    game->RunFrames(1);
    const Vector2 place = widget.vDefault;
    PreviewBehaviour::In(true);
    game->RunSeconds(0.2f);
    EXPECT_GT(At(widget).y, place.y - 250.0f) << "the tuck takes 0.35 s";
    EXPECT_LT(At(widget).y, place.y);
    // Brings the total to 0.4 s, just past the 0.35 s the tuck takes.
    game->RunSeconds(0.2f);
    ExpectAt(At(widget), place - Vector2(0.0f, 250.0f));
    PreviewBehaviour::Out();
    game->RunSeconds(0.5f);
    ExpectAt(At(widget), place);
}

TEST_F(PreviewBehaviourTest, AnAbruptTuckDuringASlideStopsItBelowThePlace) {
    PreviewBehaviour& widget = Widget();
    game->RunFrames(1);
    const Vector2 place = widget.vDefault;
    PreviewBehaviour::In(false);
    PreviewBehaviour::Out();
    // Long enough for the slide out to be under way, so the next tuck interrupts it.
    game->RunSeconds(0.15f);
    PreviewBehaviour::In(false);
    ExpectAt(At(widget), place - Vector2(0.0f, 250.0f));
    // A slide that was still running would carry the widget back up in this time.
    game->RunSeconds(0.5f);
    ExpectAt(At(widget), place - Vector2(0.0f, 250.0f));
}

TEST_F(PreviewBehaviourTest, TheImageShowsAHandedRenderAndKeepsItsColourAsTheBackground) {
    PreviewBehaviour* widget = HUD::Preview();
    ASSERT_NE(widget, nullptr);
    ASSERT_FALSE(widget->gameObject().activeInHierarchy());
    // Asked for while the widget is hidden, so the lookup can't depend on it having been shown.
    RawImage* image = widget->Image();
    ASSERT_NE(image, nullptr) << "found on the hidden widget";
    EXPECT_EQ(widget->GetDefaultColor(), image->color);
    EXPECT_GT(widget->GetDefaultColor().a, 0.0f) << "the render gets an opaque background";
    EXPECT_NE(widget->m_translate.Get(), nullptr);
    EXPECT_GE(widget->Width(), 100.0f);
    EXPECT_GE(widget->Height(), 100.0f);

    RenderTexture* render = RenderTexture::Create(64, 64, 0, "Preview");
    widget->Set(render);
    EXPECT_EQ(image->texture.Get(), render);
    widget->Set(nullptr);
    EXPECT_EQ(image->texture.Get(), render) << "a null render changes nothing";
}

// The preview copy stands where its human does: only the preview camera may see it.
TEST_F(PreviewBehaviourTest, TheStagesCamerasLeaveThePreviewLayerToThePreviewCamera) {
    ASSERT_TRUE(LoadStageWithTargets(*game, 1));
    // A mask with only the preview layer's bit; ANDed with a camera's culling mask, it gives zero
    // when that camera skips the layer.
    const int preview = LAYER::Bit(LAYER::PREVIEW);
    for (Camera* camera : Camera::allCameras()) {
        SCOPED_TRACE(camera->gameObject().name);
        // Cameras that draw into a texture are left out, since the preview is rendered that way;
        // the rule is for those drawing to the screen.
        if (camera->targetTexture) continue;
        EXPECT_EQ(camera->cullingMask & preview, 0);
    }
    // The bullet's cameras are checked on the loaded asset itself, including those on inactive
    // children, as none has to be in the scene yet.
    const GameObject* bullet = Resources::Load<GameObject>("Bullet");
    ASSERT_NE(bullet, nullptr);
    for (const Camera* camera : bullet->GetComponentsInChildren<Camera>(true)) EXPECT_EQ(camera->cullingMask & preview, 0);
}

}  // namespace
