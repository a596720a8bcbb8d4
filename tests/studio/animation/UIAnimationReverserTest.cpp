/*
 * Checks that a reverser plays the animations in its list backwards together, and what stopping it
 * does to each of them. The animations are moves on separate copies of one element, whose anchored
 * position is (-50, -20), so every expected position follows from that and a delta of 100 in x.
 */
#include "studio/animation/UIAnimationReverser.h"

#include "platform/content/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/RectTransform.h"
#include "studio/animation/UIMoveAnimation.h"

#include <gtest/gtest.h>

namespace {

class UIAnimationReverserTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("studiomotion"); }
    UIMoveAnimation& Move() {
        GameObject* object = GameObject::Instantiate(*Resources::Load<GameObject>("Prefabs/Element"));
        auto& move = object->AddComponent<UIMoveAnimation>();
        move.deltaPos = Vector2(100.0f, 0.0f);
        move.animTime = 0.5f;
        return move;
    }
};

TEST_F(UIAnimationReverserTest, PlaysItsEntriesBackwardsAndSkipsMissingOnes) {
    UIMoveAnimation& first = Move();
    UIMoveAnimation& second = Move();
    GameObject& holder = GameObject::Create("Reverser");
    auto& reverser = holder.AddComponent<UIAnimationReverser>();
    // The empty reference sits in the middle on purpose: it must be skipped without keeping the
    // entry behind it from running.
    reverser.animations = {Ref<UIAnimation>(&first), Ref<UIAnimation>(), Ref<UIAnimation>(&second)};
    reverser.StartAnimation();
    // A reverse run begins at the far end, -50 + 100 = 50, and both entries are put there by the
    // start call itself, before any step.
    for (UIMoveAnimation* move : {&first, &second})
        EXPECT_EQ(RectTransform::Of(&move->transform())->anchoredPosition(), Vector2(50.0f, -20.0f));
    game->RunSeconds(1.0f);
    for (UIMoveAnimation* move : {&first, &second}) EXPECT_TRUE(move->CheckInitState());
}

TEST_F(UIAnimationReverserTest, StopRestartsEntriesThatRunOnActivation) {
    UIMoveAnimation& onEnable = Move();
    // The flag is set after the component was added to the element, so no run has started by
    // itself at this point.
    onEnable.animateOnEnable = true;
    UIMoveAnimation& plain = Move();
    auto& reverser = GameObject::Create("Reverser").AddComponent<UIAnimationReverser>();
    reverser.animations = {Ref<UIAnimation>(&onEnable), Ref<UIAnimation>(&plain)};
    reverser.StartAnimation();
    // Half of the 0.5 s run takes both elements from 50 back to 0.
    game->engine().Step(0.25f);
    // Stopping treats the two entries differently: the one that runs on activation jumps to -50
    // and plays forwards, while the plain one stays where it was.
    reverser.StopAnimation();
    EXPECT_EQ(RectTransform::Of(&onEnable.transform())->anchoredPosition(), Vector2(-50.0f, -20.0f))
        << "restarted forwards from its start";
    const Vector2 stopped = RectTransform::Of(&plain.transform())->anchoredPosition();
    EXPECT_NEAR(stopped.x, 0.0f, 1e-3f) << "stopped halfway back";
    game->RunSeconds(1.0f);
    EXPECT_EQ(RectTransform::Of(&onEnable.transform())->anchoredPosition(), Vector2(50.0f, -20.0f));
    // A second later the plain entry has not moved, so its run was ended and not merely paused.
    EXPECT_EQ(RectTransform::Of(&plain.transform())->anchoredPosition(), stopped);
}

}  // namespace
