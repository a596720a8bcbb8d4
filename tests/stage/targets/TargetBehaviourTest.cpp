/*
 * Checks how targets register, how they answer a hit and which of their effects a hit copies. A
 * target enters the shared list TargetBehaviour::Targets during a frame, not when it is made, so
 * each test runs a frame before it relies on the list. OnHit then works on the target's life, the
 * stage's score, the HUD counter and the particle systems below the target. The world is made by
 * Build, which has to run again after each restart of the engine.
 */
#include "stage/targets/TargetBehaviour.h"

#include "framework/components/Unduplication.h"
#include "framework/services/ABTest.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/hud/TargetCounter.h"
#include "stage/level/StageBehaviour.h"

#include <gtest/gtest.h>

namespace {

// A stage with a HUD target counter, and targets made on demand.
class TargetBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // Separate from SetUp because the hit test restarts the engine after each row. Both stage and
    // counterText are set anew here; the old pointers are not valid after a restart.
    void Build() {
        stage = &GameObject::Create("Stage").AddComponent<StageBehaviour>();
        GameObject& counterObject = GameObject::Create("Counter");
        counterText = &counterObject.AddComponent<Text>();
        counterObject.AddComponent<TargetCounter>().m_value = counterText;
    }
    // The new target is not in the list until a frame has run.
    TargetBehaviour& MakeTarget(const std::string& name, Vector3 at = Vector3(0.0f)) {
        GameObject& object = GameObject::Create(name);
        object.transform().localPosition = at;
        return object.AddComponent<TargetBehaviour>();
    }
    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    StageBehaviour* stage = nullptr;
    Text* counterText = nullptr;
};

TEST_F(TargetBehaviourTest, TargetsJoinAtTheirFirstFrameAndLeaveWhenDestroyed) {
    TargetBehaviour& first = MakeTarget("First");
    TargetBehaviour& second = MakeTarget("Second");
    GameObject& hidden = GameObject::Create("Hidden");
    // Deactivated before the component is added, so the target never has an active moment in which
    // it could join.
    hidden.SetActive(false);
    hidden.AddComponent<TargetBehaviour>();
    EXPECT_TRUE(TargetBehaviour::Targets.empty()) << "not before their first frame";
    game->RunFrames(1);
    EXPECT_EQ(TargetBehaviour::Targets.size(), 2u) << "an inactive target joins once it is activated";
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), 2);
    // Clearing the flag lowers the live count at once, with no frame in between, while the target
    // itself stays in the list.
    second.isLife = false;
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), 1);
    hidden.SetActive(true);
    game->RunFrames(1);
    EXPECT_EQ(TargetBehaviour::Targets.size(), 3u);
    hidden.SetActive(false);
    EXPECT_EQ(TargetBehaviour::Targets.size(), 3u) << "stays registered while inactive";
    // Of the three registered targets, Second is dead and Hidden inactive, so only First counts.
    // The live count needs both the flag and an active object.
    EXPECT_EQ(TargetBehaviour::GetLifeTargets(), 1) << "but does not count as live";
    GameObject::Destroy(&first.gameObject());
    game->RunFrames(1);
    EXPECT_EQ(TargetBehaviour::Targets.size(), 2u);
}

TEST_F(TargetBehaviourTest, AHitScoresKillsAndTicksTheCounter) {
    struct Row {
        const char* name;
        bool alive;
        bool unlife;
        bool combat;
        bool allowCombat;
        bool answer;
        int score;
        bool aliveAfter;
    };
    // A target survives if the hit is not meant to kill, or if combat is on and this target may
    // fight; the fourth row shows that the combat switch alone does not save it. Surviving still
    // scores 10. A hit on a dead target answers false and scores nothing, but the counter is
    // written all the same.
    const Row rows[] = {
        {"a live target dies", true, true, false, true, true, 10, false},
        {"a hit that spares it", true, false, false, true, true, 10, true},
        {"combat: it fights on", true, true, true, true, true, 10, true},
        {"combat, but this one may not", true, true, true, false, true, 10, false},
        {"a dead target", false, true, false, true, false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TargetBehaviour& target = MakeTarget(row.name);
        // A second live target keeps the count above zero: the counter must read 1 after a kill
        // and 2 when the target is spared.
        MakeTarget("Bystander");
        game->RunFrames(1);
        target.isLife = row.alive;
        target.allowCombat = row.allowCombat;
        ABTest::Combat = row.combat;
        stage->nScore = 0;
        // Emptied so that only the hit itself can fill it in; otherwise a number left from the
        // first frame could pass in rows where the count does not change.
        counterText->text.clear();
        EXPECT_EQ(target.OnHit(RaycastHit{}, row.unlife), row.answer);
        EXPECT_EQ(stage->nScore, row.score);
        EXPECT_EQ(target.isLife, row.aliveAfter);
        EXPECT_EQ(counterText->text, std::to_string(TargetBehaviour::GetLifeTargets())) << "ticked in every case";
        // The switch is static and would carry over into later tests. The restart comes last in
        // the loop, as it ends the life of the target this row refers to.
        ABTest::Combat = false;
        game->Restart();
        Build();
    }
}

// Blood is the outermost effect and is copied together with its child Spray, while Sparks is held
// back by its Unduplication component. A copy has to stand free of the target, because it must
// play on in its own place.
TEST_F(TargetBehaviourTest, OnlyTheOutermostEffectsAreCopiedFreeAndPlayed) {
    TargetBehaviour& target = MakeTarget("Target", Vector3(5, 0, 0));
    GameObject& blood = Child(target.gameObject(), "Blood");
    blood.transform().localPosition = Vector3(0, 1, 0);
    blood.AddComponent<ParticleSystem>().playOnAwake = false;
    Child(blood, "Spray").AddComponent<ParticleSystem>().playOnAwake = false;   // travels with Blood
    GameObject& marked = Child(target.gameObject(), "Sparks");
    marked.AddComponent<ParticleSystem>().playOnAwake = false;
    marked.AddComponent<Unduplication>();
    game->RunFrames(1);
    // Every source effect is silenced first, so whatever plays after the hit was started by the
    // hit.
    for (ParticleSystem* system : target.gameObject().GetComponentsInChildren<ParticleSystem>()) system->Stop(false);

    ASSERT_TRUE(target.OnHit(RaycastHit{}));
    int copies = 0;
    for (ParticleSystem* system : GameObject::FindObjectsOfType<ParticleSystem>()) {
        // Skips the sources, which hang below the target, and also the Spray inside the copied
        // Blood. A Spray copied on its own, or a copy of Sparks, would stand at the root and raise
        // the count to 2.
        if (system->gameObject().transform().parent() != nullptr) continue;   // the copies stand at the root
        ++copies;
        // The target at (5, 0, 0) plus Blood's local (0, 1, 0): the copy has no parent but keeps
        // the world position of its source.
        EXPECT_EQ(system->gameObject().transform().position(), Vector3(5, 1, 0));
        EXPECT_TRUE(system->isPlaying());
    }
    EXPECT_EQ(copies, 1) << "Blood once, with its Spray inside it; Sparks never";
    EXPECT_FALSE(blood.GetComponent<ParticleSystem>()->isPlaying()) << "the source is left as it was";
}

}  // namespace
