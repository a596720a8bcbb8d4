/*
 * Runs alpha fades on a prefab's image with chosen frame times and compares the alpha with a sine
 * curve. The Fade helper attaches the component to an inactive object, so its settings are in
 * place when activation creates it and it takes the image's alpha as its resting value. In and Out
 * then move the alpha between zero and that value as Step advances time. The end callback records
 * whether the object was still alive, which shows the order of callback and destruction.
 */
#include "framework/tweens/FadeBehaviour.h"

#include "framework/tweens/FillAmountBehaviour.h"
#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Written out here so that expected values do not come from the code under test. Power 2 at
// half-way gives sin(0.25 * pi/2) = 0.383.
float Curve(float progress, float power) { return std::sin(std::pow(progress, power) * 3.1415927f / 2.0f); }

// Global because the callback is a plain function without an object; SetUp empties it for each
// test.
std::vector<bool> aliveAtCallback;
// Turns false once the object is destroyed, so it can be asked without touching a dead object.
Ref<GameObject> watched;
void RecordEnd(Var, Var) { aliveAtCallback.push_back(static_cast<bool>(watched)); }

class FadeBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("tweens"); }
    void SetUp() override {
        EngineTest::SetUp();
        aliveAtCallback.clear();
        GameObject* panel = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Panel"));
        ASSERT_NE(panel, nullptr);
        element = &panel->transform().Find("Element")->gameObject();
        image = element->GetComponent<Image>();
        watched = element;
    }
    // The fade on the panel's element (resting alpha 0.8), created at once.
    FadeBehaviour& Fade(bool autoStart, float speed = 1.0f, float delay = 0.0f) {
        element->SetActive(false);
        FadeBehaviour& fade = element->AddComponent<FadeBehaviour>();
        fade.AutoStart = autoStart;
        fade.fSpeed = speed;
        fade.delay = delay;
        element->SetActive(true);
        return fade;
    }
    GameObject* element = nullptr;
    Image* image = nullptr;
};

TEST_F(FadeBehaviourTest, AutoStartFadesInAfterItsDelay) {
    // At speed 2 the fade lasts half a second. Two quarter steps use up the delay, the third
    // brings progress to 0.25 * 2 = 0.5 and the fourth ends it.
    FadeBehaviour& fade = Fade(true, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(fade.defaultAlpha, 0.8f);
    game->engine().Step(0.25f);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_EQ(fade.GetAction(), ACTION::IN);
    game->engine().Step(0.25f);
    game->engine().Step(0.25f);
    EXPECT_NEAR(image->color.a, 0.8f * Curve(0.5f, 2.0f), 1e-5f);
    game->engine().Step(0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_FALSE(fade.IsAction());
    EXPECT_FALSE(fade.enabled());
}

TEST_F(FadeBehaviourTest, ADestroyingFadeOutCallsBackFirstAndEndsTheObjectInTheSameFrame) {
    FadeBehaviour& fade = Fade(false);
    EXPECT_FALSE(fade.enabled());
    game->RunFrames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f) << "no automatic fade";
    fade.SetCallback(Callback(&RecordEnd));
    fade.Out(0.3f, true);
    game->engine().Step(0.25f);
    // Progress is 0.25 / 0.3 = 0.833, the curve gives 0.887, and about 0.09 of the resting 0.8 is
    // left.
    EXPECT_NEAR(image->color.a, 0.8f * (1.0f - Curve(0.25f / 0.3f, 2.0f)), 1e-5f);
    EXPECT_TRUE(aliveAtCallback.empty());
    game->engine().Step(0.25f);
    // One entry means one call, and its value true means the object still existed then.
    EXPECT_EQ(aliveAtCallback, std::vector<bool>{true});
    EXPECT_FALSE(watched) << "destroyed after the frame";
}

TEST_F(FadeBehaviourTest, ATransitOfZeroSetsTheAlphaUntilTheRunningFadeOverridesIt) {
    FadeBehaviour& fade = Fade(false);
    fade.Out(1.0f);
    game->engine().Step(0.25f);
    // A zero time writes the resting alpha at once but does not take over: the fade-out keeps its
    // progress and overwrites the alpha in the next step.
    fade.In(0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    EXPECT_EQ(fade.GetAction(), ACTION::OUT);
    game->engine().Step(0.25f);
    EXPECT_NEAR(image->color.a, 0.8f * (1.0f - Curve(0.5f, 2.0f)), 1e-5f) << "the fade-out goes on";
    fade.In(1.0f);
    const float from = image->color.a;
    game->engine().Step(0.25f);
    EXPECT_GT(image->color.a, from) << "a fade cut short fades back from where it stood";
}

TEST_F(FadeBehaviourTest, OnlyAFadeOutWithTheFlagDestroys) {
    struct Row {
        const char* name;
        bool secondIsOut;
        bool destroyed;
    };
    for (const Row row : {Row{"Out without the flag clears it", true, false}, Row{"In keeps it but destroys nothing", false, false}}) {
        SCOPED_TRACE(row.name);
        FadeBehaviour& fade = Fade(false);
        // No frame runs before the second call, so this fade never advances and only its destroy
        // flag can matter.
        fade.Out(0.2f, true);
        if (row.secondIsOut)
            fade.Out(0.2f);
        else
            fade.In(0.2f);
        game->RunSeconds(0.5f);
        EXPECT_EQ(static_cast<bool>(watched), !row.destroyed);
        EXPECT_FLOAT_EQ(image->color.a, row.secondIsOut ? 0.0f : 0.8f);
        // The loop adds a new fade per row; the old one must be gone first, or two would drive the
        // same image.
        Object::Destroy(&fade);
        game->RunFrames(1);
        // The next fade reads its resting alpha from the image, and the first row leaves that at
        // 0.
        image->color.a = 0.8f;
    }
}

TEST_F(FadeBehaviourTest, ATransparentRestAndAMissingGraphicStayHarmless) {
    // Set before the fade is created, because that is when the resting alpha is read.
    image->color.a = 0.0f;
    FadeBehaviour& clear = Fade(false);
    clear.In(0.2f);
    game->RunSeconds(0.5f);
    EXPECT_EQ(image->color.a, 0.0f) << "a resting alpha of 0 never shows";

    GameObject& plain = GameObject::Create("Plain");
    FadeBehaviour& bare = plain.AddComponent<FadeBehaviour>();
    EXPECT_EQ(bare.Graphic(), nullptr);
    EXPECT_EQ(bare.Alpha(), 0.0f);
    // Without a graphic there is nothing to change, yet the fade must still run out and stop.
    bare.Out(0.1f);
    game->RunSeconds(0.3f);
    EXPECT_FALSE(bare.IsAction());
}

TEST_F(FadeBehaviourTest, FillAmountFindsTheImageBelowAndIsHarmlessWithout) {
    // Attached to the element's parent, so the image has to be found further down the hierarchy.
    FillAmountBehaviour& fill = element->transform().parent()->gameObject().AddComponent<FillAmountBehaviour>();
    ASSERT_EQ(fill.m_fillAmount.Get(), image);
    fill.Set(0.25f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    // Values above 1 end up as a full image.
    fill.Set(3.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    GameObject::Create("Plain").AddComponent<FillAmountBehaviour>().Set(0.5f);
}

}  // namespace
