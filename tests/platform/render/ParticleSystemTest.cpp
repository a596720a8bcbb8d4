/*
 * Checks when a particle effect starts, advances, ends and passes commands to its children. Each
 * test builds effects through MakeEffect, moves game time forward in the headless engine and then
 * reads whether they play and how far they are. No particles are looked at, just this playback
 * state.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Adding the component to an active object would wake it with default settings. Building it
    // inactive means the switch to active sees the given playOnAwake and starts the effect or
    // leaves it still.
    ParticleSystem& MakeEffect(const std::string& name, float duration, bool loop, bool playOnAwake,
                               GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        if (parent) object.transform().SetParent(&parent->transform(), false);
        // Settings first, then activation, as a scene load gives them.
        object.SetActive(false);
        auto& effect = object.AddComponent<ParticleSystem>();
        effect.duration = duration;
        effect.loop = loop;
        effect.playOnAwake = playOnAwake;
        object.SetActive(true);
        return effect;
    }
};

TEST_F(ParticleSystemTest, AOneShotEffectStopsByItselfAfterItsDuration) {
    ParticleSystem& effect = MakeEffect("Blast", 1.0f, false, true);
    EXPECT_TRUE(effect.isPlaying()) << "plays on awake";
    game->RunSeconds(0.5f);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_NEAR(effect.time(), 0.5f, 1e-3f);
    // The total is now 1.05 s, just past the duration of 1 s. The end also puts the time back to
    // 0.
    game->RunSeconds(0.55f);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FLOAT_EQ(effect.time(), 0.0f);

    effect.Play();
    EXPECT_TRUE(effect.isPlaying()) << "plays again from the start";
    // Had the second run continued from the old time, 0.9 s more would have ended it.
    game->RunSeconds(0.9f);
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStopped) {
    ParticleSystem& effect = MakeEffect("Fire", 1.0f, true, true);
    game->RunSeconds(2.5f);
    EXPECT_TRUE(effect.isPlaying());
    // After 2.5 s with a loop of 1 s, two rounds are complete and the third is half done.
    EXPECT_NEAR(effect.time(), 0.5f, 1e-3f) << "time runs within the loop";
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, GameTimeDrivesIt) {
    ParticleSystem& effect = MakeEffect("Slow", 1.0f, false, true);
    // The time scale is shared by the whole game, so the test puts it back to 1 at its end.
    Time::timeScale = 0.0f;
    game->RunSeconds(3.0f);
    EXPECT_TRUE(effect.isPlaying()) << "a time scale of 0 holds it";
    Time::timeScale = 0.5f;
    game->RunSeconds(1.5f);
    EXPECT_TRUE(effect.isPlaying()) << "half speed: 0.75 s of its run so far";
    // Another 0.6 s at half speed adds 0.3 s, which makes 1.05 s and ends the effect.
    game->RunSeconds(0.6f);
    EXPECT_FALSE(effect.isPlaying());
    Time::timeScale = 1.0f;
}

TEST_F(ParticleSystemTest, PlayingAgainWhilePlayingDoesNotRestart) {
    ParticleSystem& effect = MakeEffect("Steady", 1.0f, false, true);
    game->RunSeconds(0.6f);
    effect.Play();
    // The run reaches 1.1 s in total and ends. A restart at 0.6 s would leave it at 0.5 s, still
    // playing.
    game->RunSeconds(0.5f);
    EXPECT_FALSE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, DeactivationStopsItAndReactivationReplaysOnAwakeOnly) {
    ParticleSystem& awake = MakeEffect("Awake", 1.0f, true, true);
    ParticleSystem& manual = MakeEffect("Manual", 1.0f, true, false);
    EXPECT_FALSE(manual.isPlaying());
    manual.Play();
    game->RunSeconds(0.5f);

    awake.gameObject().SetActive(false);
    manual.gameObject().SetActive(false);
    EXPECT_FALSE(awake.isPlaying());
    EXPECT_FALSE(manual.isPlaying());
    // The refused call is not remembered either: the effect stays still after its object becomes
    // active again below.
    manual.Play();
    EXPECT_FALSE(manual.isPlaying()) << "nothing plays on an inactive object";

    awake.gameObject().SetActive(true);
    manual.gameObject().SetActive(true);
    EXPECT_TRUE(awake.isPlaying());
    EXPECT_FLOAT_EQ(awake.time(), 0.0f) << "from its beginning";
    EXPECT_FALSE(manual.isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheActiveEffectsBelow) {
    ParticleSystem& top = MakeEffect("Effect", 1.0f, true, false);
    GameObject& root = top.gameObject();
    ParticleSystem& child = MakeEffect("Child", 1.0f, true, false, &root);
    ParticleSystem& hidden = MakeEffect("Hidden", 1.0f, true, false, &root);
    hidden.gameObject().SetActive(false);

    top.Play(false);
    EXPECT_TRUE(top.isPlaying());
    EXPECT_FALSE(child.isPlaying()) << "without children";
    // The top effect is already playing, yet the call still has to reach its children.
    top.Play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(hidden.isPlaying()) << "an inactive child stays still";

    top.Stop(false);
    EXPECT_FALSE(top.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    // The child kept playing through the stop above, so both play again here and the full stop has
    // two effects to end.
    top.Play(false);
    top.Stop();
    EXPECT_FALSE(top.isPlaying());
    EXPECT_FALSE(child.isPlaying());
}

}  // namespace
