/*
 * Checks when an object carrying a DestroyBehaviour goes away. A delay above zero decides alone;
 * otherwise the length of an active particle effect below it counts, and with no such effect it
 * goes on the first frame. Each test runs game time up to both sides of the expected moment and
 * asks a Ref whether the object still exists.
 */
#include "framework/components/DestroyBehaviour.h"

#include "platform/loop/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

struct DelayCase {
    const char* name;
    float delay;
    float effectSeconds;   // 0: no effect below the object
    bool effectActive;
    float aliveAfter;      // seconds at which the object is still there
    float goneAfter;       // seconds by which it has been destroyed
};

// The two times enclose the expected end: a 2 s effect must still be there at 1.9 s and gone by
// 2.05 s.
const DelayCase delayCases[] = {
    {"NoDelayNoEffectGoesOnTheFirstFrame", 0.0f, 0.0f, true, 0.0f, 1.0f / 60.0f},
    {"NoDelayTakesTheEffectsLength", 0.0f, 2.0f, true, 1.9f, 2.05f},
    {"AnInactiveEffectIsNotCounted", 0.0f, 2.0f, false, 0.0f, 1.0f / 60.0f},
    {"AGivenDelayWinsOverTheEffect", 0.5f, 2.0f, true, 0.45f, 0.55f},
    {"ANegativeDelayIsNoDelay", -1.0f, 1.0f, true, 0.95f, 1.05f},
};

// gtest finds this by its name and signature and prints a row as its name instead of its raw
// bytes.
void PrintTo(const DelayCase& row, std::ostream* out) { *out << row.name; }

class DestroyBehaviourDelay : public EngineTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(DestroyBehaviourDelay, DestroysItsObjectWhenTheDelayHasRun) {
    const DelayCase& row = GetParam();
    GameObject& host = GameObject::Create("Blast");
    // Stays inactive until the effect and the delay are set, since the component reads them once
    // it starts.
    host.SetActive(false);
    if (row.effectSeconds > 0.0f) {
        GameObject& smoke = GameObject::Create("Smoke");
        smoke.transform().SetParent(&host.transform(), false);
        smoke.AddComponent<ParticleSystem>().duration = row.effectSeconds;
        smoke.SetActive(row.effectActive);
    }
    host.AddComponent<DestroyBehaviour>().delay = row.delay;
    host.SetActive(true);
    const Ref<GameObject> handle(host);

    game->RunSeconds(row.aliveAfter);
    EXPECT_TRUE(handle) << "still there after " << row.aliveAfter << " s";
    // Runs only the remainder, because game time carries on: from 0.45 s to 0.55 s is another 0.1
    // s.
    game->RunSeconds(row.goneAfter - row.aliveAfter);
    EXPECT_FALSE(handle) << "gone by " << row.goneAfter << " s";
}

INSTANTIATE_TEST_SUITE_P(Table, DestroyBehaviourDelay, testing::ValuesIn(delayCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DestroyBehaviourTest : public EngineTest {};

TEST_F(DestroyBehaviourTest, CountsScaledGameTime) {
    GameObject& host = GameObject::Create("Slow");
    host.AddComponent<DestroyBehaviour>().delay = 0.5f;
    const Ref<GameObject> handle(host);
    Time::timeScale = 0.0f;
    game->RunSeconds(2.0f);
    EXPECT_TRUE(handle) << "a stopped clock never ends the delay";
    Time::timeScale = 0.5f;
    // At half speed 0.9 s counts as 0.45 s, short of the 0.5 s delay. The next 0.2 s bring it to
    // 0.55 s.
    game->RunSeconds(0.9f);
    EXPECT_TRUE(handle);
    game->RunSeconds(0.2f);
    EXPECT_FALSE(handle);
    Time::timeScale = 1.0f;
}

}  // namespace
