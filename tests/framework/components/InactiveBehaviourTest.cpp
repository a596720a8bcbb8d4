/*
 * Runs an object with a half-second effect through two showings and checks when it hides itself:
 * after the effect the first time, on the next frame the second.
 */
#include "framework/components/InactiveBehaviour.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class InactiveBehaviourTest : public EngineTest {};

TEST_F(InactiveBehaviourTest, HidesItsObjectAfterTheEffectAndAgainAfterEveryShowing) {
    GameObject& host = GameObject::Create("Flash");
    // Built while switched off, so the 0.5 s duration is set before the object first goes active.
    host.SetActive(false);
    host.AddComponent<ParticleSystem>().duration = 0.5f;
    host.AddComponent<InactiveBehaviour>();
    host.SetActive(true);

    game->RunSeconds(0.45f);
    EXPECT_TRUE(host.activeSelf());
    game->RunSeconds(0.1f);
    EXPECT_FALSE(host.activeSelf()) << "hidden once the effect's 0.5 s have run";
    EXPECT_TRUE(Ref<GameObject>(host)) << "hidden, not destroyed";

    host.SetActive(true);
    game->RunFrames(1);
    EXPECT_FALSE(host.activeSelf()) << "the delay stays used up: hidden again on the next frame";
}

}  // namespace
