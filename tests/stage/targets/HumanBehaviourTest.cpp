/*
 * Follows a human target through its life: starting health, registration, hits, death with ragdoll
 * and effects, removal, and the life bar, copies and outline around it. A test sets the static
 * switches first, then makes a human and runs a frame so that its start has happened, and only
 * then calls OnHit, Life or funcDead. Delayed results are reached by letting game time pass to
 * just before and just after they are due. What happened is read from the human itself and from
 * the registry, the stage, the message queue, the sound log and the engine's traces. Tests that
 * loop over switch settings restart the game and call Build again.
 */
#include "stage/targets/HumanBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/HumanoidNode.h"
#include "framework/messages/CMessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/audio/AudioLog.h"
#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "stage/level/LAYER.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/targets/RagdollJoint.h"
#include "stage/targets/UncharacterItem.h"
#include "stage/targets/WildBalanceController.h"
#include "tests/framework/ApplicationWithSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Counts the hits its human passes on to it.
class CountingPattern : public PatternBehaviour {
public:
    // Only calls with true count as hits. The override does nothing else, so a human with this
    // pattern neither moves nor shoots because of it.
    void ON(bool isHit) override { hits += isHit ? 1 : 0; }
    int hits = 0;
};

// The defaults give a plain human. lifeWeight and combineBoss reach the human only when combine is
// set, because they are stored on the editor component.
struct Shape {
    bool ownBlood = false;        // a bleeding particle system of its own
    bool combine = false;         // editor data on the object
    float lifeWeight = 1.0f;
    bool combineBoss = false;
    bool pattern = false;
};

// On the game's content (its materials, effects and sounds): an application object
// with the message queue and the sound service, a stage, and humans built in code:
// a body with hips, spine and head parts, a hat that keeps its colours, a life bar.
class HumanBehaviourTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override {
        EngineTest::SetUp();
        Build();
    }
    // Run by SetUp and again after every Restart: the stage and the materials belong to one run of
    // the game, so the pointers below have to be filled anew. The sound log is cleared last, which
    // makes the death counts start at zero.
    void Build() {
        MakeApplicationWithSound(true);
        stage = &GameObject::Create("Stage").AddComponent<StageBehaviour>();
        skin = MakeMaterial("Skin", Color{0.9f, 0.7f, 0.6f, 1.0f});
        cloth = MakeMaterial("Cloth", Color{0.1f, 0.3f, 0.8f, 1.0f});
        hat = MakeMaterial("Hat", Color{0.8f, 0.1f, 0.1f, 1.0f});
        spray = MakeMaterial("Spray", Color{0.6f, 0.0f, 0.0f, 1.0f});
        AudioLog::Clear();
    }

    // Starts on the "Standard" shader with a colour of its own, so a test can tell a greyed
    // material from an untouched or restored one.
    static Material* MakeMaterial(const std::string& name, Color color) {
        Material* made = Material::Create("Standard", name);
        made->color = color;
        return made;
    }
    // The position is relative to the parent, so the heights in MakeHuman add up: hips at 1, spine
    // at 1.4, head at 1.8.
    static GameObject& Child(GameObject& parent, const std::string& name, Vector3 at = Vector3(0.0f)) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        child.transform().localPosition = at;
        return child;
    }
    // Leaves the renderer with exactly one material and returns it, so the caller can append more.
    template <class R>
    static R& Draw(GameObject& object, Material* material) {
        R& renderer = object.AddComponent<R>();
        renderer.sharedMaterials = {Ref<Material>(material)};
        return renderer;
    }

    // Assembles the whole human before it is switched on. Several tests rely on the layout: on the
    // names of the parts, on the order of the body's materials and on the hips being 1 above the
    // root.
    HumanBehaviour& MakeHuman(const std::string& name, Vector3 at = Vector3(0.0f), Shape shape = {}) {
        GameObject& root = GameObject::Create(name);
        // Kept inactive while parts are added, so the components do not wake before the hips, the
        // bar and the editor data are there to be found.
        root.SetActive(false);
        root.transform().localPosition = at;
        GameObject& hips = Child(root, "Hips", Vector3(0, 1, 0));
        hips.AddComponent<HumanoidHips>();
        hips.AddComponent<RagdollJoint>();
        hips.AddComponent<CapsuleCollider>();
        GameObject& spine = Child(hips, "Spine", Vector3(0, 0.4f, 0));
        spine.AddComponent<RagdollJoint>();
        GameObject& head = Child(spine, "Head", Vector3(0, 0.4f, 0));
        head.AddComponent<HumanoidHead>();
        head.AddComponent<RagdollJoint>();
        // Skin is material 0 and cloth material 1; the flash test reads both by index.
        Draw<SkinnedMeshRenderer>(Child(root, "Body"), skin).sharedMaterials.emplace_back(cloth);
        GameObject& cap = Child(head, "Hat");
        // The mark sits on the hat and the renderer on a child of it, so keeping the colours has
        // to work for everything below a marked object.
        cap.AddComponent<UncharacterItem>();
        Draw<MeshRenderer>(Child(cap, "Brim"), hat);
        if (shape.ownBlood) {
            GameObject& bleeding = Child(hips, "Bleeding");
            ParticleSystem& system = bleeding.AddComponent<ParticleSystem>();
            // With no play on awake, a playing system after a death shows that the death started
            // it.
            system.playOnAwake = false;
            system.loop = false;
            Draw<MeshRenderer>(bleeding, spray);
        }
        GameObject& bar = Child(root, "LifeBar");
        // Hidden from the start, so the bar comes into view only through LifeBar.
        bar.SetActive(false);
        bar.AddComponent<HumanLifeBehaviour>();
        GameObject& fill = Child(bar, "Fill");
        Image& image = fill.AddComponent<Image>();
        root.AddComponent<MeshOutline>().SetEnabled(false);
        if (shape.combine) {
            CombineHumanBehaviour& combine = root.AddComponent<CombineHumanBehaviour>();
            combine.LifeWeight = shape.lifeWeight;
            combine.isBoss = shape.combineBoss;
        }
        if (shape.pattern) root.AddComponent<CountingPattern>();
        // Added after the parts and the editor data, with the fill image handed over while the
        // object is still inactive.
        HumanBehaviour& human = root.AddComponent<HumanBehaviour>();
        human.m_life_fillAmount = &image;
        root.SetActive(true);
        return human;
    }

    // A camera rig whose raw camera looks down +x.
    static void MakeRigLookingAlongX() {
        // The camera is parented and tagged before CameraBehaviour joins the rig. The rig is
        // turned last: 90 degrees about y takes the forward direction from +z to +x.
        GameObject& rig = GameObject::Create("Rig");
        GameObject& eye = GameObject::Create("Camera");
        eye.transform().SetParent(&rig.transform(), false);
        eye.tag = "MainCamera";
        eye.AddComponent<Camera>();
        rig.AddComponent<CameraBehaviour>();
        rig.transform().SetRotation(Rotation::Euler({0.0f, 90.0f, 0.0f}));
    }

    // Counts the waiting messages for this human and this method, so the same method queued for
    // another human is not mistaken for it. Empty entries in the list are skipped.
    static int Queued(HumanBehaviour& human, void (HumanBehaviour::*method)(Var, Var)) {
        const Callback wanted(&human, method);
        const auto& list = ApplicationBehaviourBase::This->MessageQueue->GetList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& record) {
            return record && record->CallBack == wanted;
        }));
    }
    // Counts over all humans since the last Build, not for one of them.
    static int DeathSounds() {
        const auto& played = AudioLog::Entries();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const AudioPlayed& entry) {
            return entry.clip == "Death";
        }));
    }
    // The trace is matched by the human's name, so humans in one test need different names for the
    // count to mean one of them.
    int DeathTraces(const HumanBehaviour& human) const {
        return static_cast<int>(std::count(game->traces.begin(), game->traces.end(), "trace: human-dead " + human.name()));
    }
    // Read from the game's own material, so the tests follow the content. If it fails to load, the
    // text returned matches no real shader and the comparison fails with a readable message.
    static std::string DeadShader() {
        const Material* dead = Resources::Load<Material>("Materials/Dead_Human");
        return dead ? dead->shader : std::string("(missing)");
    }
    // The materials of the renderer on the object so named.
    static std::vector<Material*> MaterialsOf(HumanBehaviour& human, const std::string& name) {
        // Inactive children are searched too, and the first match wins. A wrong name gives an
        // empty list, on which at() throws instead of reading past the end.
        for (Renderer* renderer : human.gameObject().GetComponentsInChildren<Renderer>(true))
            if (renderer->name() == name) return renderer->materials();
        return {};
    }

    StageBehaviour* stage = nullptr;
    Material* skin = nullptr;
    Material* cloth = nullptr;
    Material* hat = nullptr;
    Material* spray = nullptr;
};

TEST_F(HumanBehaviourTest, TheRegistryCountsLiveActiveHumansAndTheCurrentRoundsHuman) {
    HumanBehaviour& alive = MakeHuman("Alive");
    HumanBehaviour& dead = MakeHuman("Dead");
    HumanBehaviour& hidden = MakeHuman("Hidden");
    HumanBehaviour& gone = MakeHuman("Gone");
    game->RunFrames(1);
    EXPECT_EQ(HumanBehaviour::Humans.size(), 4u);
    // Only the flag is cleared here, without a death. Of the four humans one is then dead, one
    // inactive and one destroyed, which leaves a registry of 3 and a single life.
    dead.isLife = false;
    hidden.gameObject().SetActive(false);
    GameObject::Destroy(&gone.gameObject());
    game->RunFrames(1);
    EXPECT_EQ(HumanBehaviour::Humans.size(), 3u) << "a destroyed human leaves the registry";
    EXPECT_EQ(HumanBehaviour::GetLifes(), 1);
    EXPECT_TRUE(HumanBehaviour::IsLifes());

    alive.funcDead();
    EXPECT_EQ(HumanBehaviour::GetLifes(), 0) << "a ragdoll is dead";
    EXPECT_FALSE(HumanBehaviour::IsLifes());
    // The hidden human is alive but inactive, so GetLifes passes over it; IsLifes turns true only
    // because it is the current one.
    HumanBehaviour::SetCurrent(&hidden);
    EXPECT_TRUE(HumanBehaviour::IsLifes()) << "the round's human counts while inactive";
    HumanBehaviour::SetCurrent(nullptr);
    EXPECT_EQ(HumanBehaviour::Current(), &hidden) << "null keeps the previous human";
    // Zero health alone ends it: the human's life flag has not been touched.
    hidden.fLife = 0.0f;
    EXPECT_FALSE(HumanBehaviour::IsLifes());
}

TEST_F(HumanBehaviourTest, TheStartingLifeFollowsTheSwitchTheBalanceAndTheLevel) {
    struct Row {
        const char* name;
        bool upgrade;
        bool controller;
        int level;
        float weight;   // 0: no editor data
        float want;
    };
    // With the switch off, the controller's 2.5 is multiplied by the weight: 2.5 x 2 = 5. With it
    // on, level 20 gives 3 with or without a controller, and a weight of 5 makes that 15. The
    // early levels differ: level 4 gives 1.4 with a controller and 1 without one.
    const Row rows[] = {
        {"off, no controller: the life set on it stays", false, false, 20, 0, 7.0f},
        {"off, controller", false, true, 20, 0, 2.5f},
        {"off, controller, weighted", false, true, 20, 2, 5.0f},
        {"on, controller, level 20", true, true, 20, 0, 3.0f},
        {"on, controller, level 4", true, true, 4, 0, 1.4f},
        {"on, no controller, level 4", true, false, 4, 0, 1.0f},
        {"on, no controller, level 5", true, false, 5, 0, 1.5f},
        {"on, no controller, level 20", true, false, 20, 0, 3.0f},
        {"on, controller, boss weight 5", true, true, 20, 5, 15.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Comes before the level and the switch are set, so the row's values are the last ones
        // written before the human starts.
        Stage::Initialize();
        GameBehaviour::stageIndex = row.level;
        ABTest::CombatUpgrade = row.upgrade;
        // The controller has to exist before the human's first frame, in which the starting life
        // is worked out.
        if (row.controller) {
            GameObject& balanceObject = GameObject::Create("Balance");
            balanceObject.AddComponent<WildBalanceController>().AB2_EnemyLife = 2.5f;
        }
        Shape shape;
        shape.combine = row.weight > 0.0f;
        shape.lifeWeight = row.weight;
        HumanBehaviour& human = MakeHuman("Human", Vector3(0.0f), shape);
        human.fLife = 7.0f;   // changed before its start: the formula still applies
        game->RunFrames(1);
        EXPECT_FLOAT_EQ(human.fLife, row.want);
        // The maximum is taken after the weight is applied, so a fresh human starts with a full
        // bar.
        EXPECT_FLOAT_EQ(human.fLifeMax, human.fLife);
        // Takes the row's controller away; a following row without one would otherwise still find
        // it.
        game->Restart();
        Build();
    }
}

TEST_F(HumanBehaviourTest, ACopyCarryingItsOriginsLifeKeepsIt) {
    GameObject& balanceObject = GameObject::Create("Balance");
    balanceObject.AddComponent<WildBalanceController>().AB2_EnemyLife = 4.0f;
    HumanBehaviour& origin = MakeHuman("Origin");
    game->RunFrames(1);
    // 4 - 1.5 leaves 2.5. Had the copy's own start applied the formula again, it would be back at
    // 4; its maximum does have to be the full 4.
    origin.Life(-1.5f);
    GameObject* copy = GameObject::Instantiate(origin.gameObject());
    game->RunFrames(1);
    HumanBehaviour* copied = copy->GetComponent<HumanBehaviour>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->fLife, 2.5f);
    EXPECT_FLOAT_EQ(copied->fLifeMax, 4.0f);
    EXPECT_EQ(HumanBehaviour::Humans.size(), 2u) << "copies register too";
}

TEST_F(HumanBehaviourTest, ABodyHitScoresOnceAndAKilledHumansOwnHitScoresNothing) {
    HumanBehaviour& human = MakeHuman("Human");
    HumanBehaviour& other = MakeHuman("Other", Vector3(3, 0, 0));
    game->RunFrames(1);
    // With Combat off, one hit kills, and the score is added by OnHit.
    EXPECT_TRUE(human.OnHit(RaycastHit{}));
    EXPECT_EQ(stage->Score(), human.Score);
    EXPECT_FALSE(human.IsLife());
    EXPECT_FALSE(human.OnHit(RaycastHit{})) << "a dead human takes no second hit";
    EXPECT_EQ(stage->Score(), human.Score);

    RaycastHit hit;
    hit.point = Vector3(3, 1, 0);
    // Calling funcDead directly skips OnHit, and with it the score. The hit travels boxed in the
    // first argument and tells where the impact effect goes.
    other.funcDead(Var::Box(hit), {});
    EXPECT_EQ(stage->Score(), human.Score) << "the death's own hit scores nothing";
    GameObject* impact = GameObject::Find("Impact(Clone)");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().position(), hit.point);
    game->RunSeconds(1.0f);
    EXPECT_EQ(GameObject::Find("Impact(Clone)"), nullptr) << "the effect removes itself";
}

TEST_F(HumanBehaviourTest, AWildHitFlashesGreyAndAFlashDuringAFlashStillEndsInColour) {
    ABTest::Wild = true;
    ABTest::Combat = true;   // the hit does not kill: the human fights on
    Shape shape;
    shape.pattern = true;
    HumanBehaviour& human = MakeHuman("Human", Vector3(0.0f), shape);
    game->RunFrames(1);
    const std::string grey = DeadShader();
    ASSERT_TRUE(human.OnHit(RaycastHit{}));
    ASSERT_TRUE(human.IsLife());
    EXPECT_EQ(MaterialsOf(human, "Body").at(0)->shader, grey);
    EXPECT_EQ(dynamic_cast<CountingPattern*>(human.Pattern())->hits, 1) << "the pattern answers the hit";
    game->RunSeconds(0.2f);
    // The first flash would end at 0.35 s. This hit at 0.2 s moves the end to 0.55 s, so the body
    // is grey at 0.45 s and coloured at 0.65 s.
    ASSERT_TRUE(human.OnHit(RaycastHit{}));   // while still grey
    game->RunSeconds(0.25f);
    EXPECT_EQ(MaterialsOf(human, "Body").at(0)->shader, grey) << "0.35 s after the second hit, not the first";
    game->RunSeconds(0.2f);
    EXPECT_EQ(MaterialsOf(human, "Body").at(0)->shader, "Standard");
    // During the second hit the renderer holds grey materials. If those were remembered as the
    // originals, the colour could not come back.
    EXPECT_EQ(MaterialsOf(human, "Body").at(1)->color, cloth->color) << "the true colours, not a grey snapshot";

    ASSERT_TRUE(human.OnHit(RaycastHit{}));
    // Death falls inside a running flash. Its end, due 0.35 s after the hit, must not colour the
    // body again; the check comes at 0.5 s.
    human.funcDead();
    game->RunSeconds(0.5f);
    EXPECT_EQ(MaterialsOf(human, "Body").at(0)->shader, grey) << "a dead body stays grey";
}

TEST_F(HumanBehaviourTest, DeathGreysTheBodyMakesALinkedRagdollPushedAlongTheView) {
    // Needed before the death, because the push takes its direction from the camera.
    MakeRigLookingAlongX();
    HumanBehaviour& human = MakeHuman("Soldier");
    game->RunFrames(1);
    human.funcDead();
    EXPECT_TRUE(human.IsRagdoll());
    EXPECT_FALSE(human.IsLife());
    const std::string grey = DeadShader();
    for (Material* material : MaterialsOf(human, "Body")) EXPECT_EQ(material->shader, grey);
    EXPECT_EQ(MaterialsOf(human, "Brim").at(0)->shader, "Standard") << "below an UncharacterItem";

    // Finds a part by name below the human. The walk goes on while the lambda returns true and
    // stops at the first match; a missing part gives null, which the assertion catches.
    const auto part = [&](const std::string& name) {
        GameObject* found = nullptr;
        human.gameObject().Walk([&](GameObject& object) {
            if (object.name == name) found = &object;
            return !found;
        });
        return found;
    };
    GameObject* hips = part("Hips");
    GameObject* spine = part("Spine");
    GameObject* head = part("Head");
    ASSERT_TRUE(hips && spine && head);
    // True when the first part has a joint that hangs on the second part's rigid body. Joints and
    // bodies are looked for only after the death, since MakeHuman adds neither.
    const auto linked = [](GameObject* from, GameObject* to) {
        const CharacterJoint* joint = from->GetComponent<CharacterJoint>();
        return joint && joint->connectedBody == Ref<Rigidbody>(to->GetComponent<Rigidbody>());
    };
    EXPECT_TRUE(linked(head, spine));
    EXPECT_TRUE(linked(spine, hips));
    EXPECT_TRUE(linked(hips, spine)) << "the root part hangs from its first part below";

    // Gives the physics a few steps to turn the push into a speed. The small bound on z shows that
    // the push follows the view and not the human's own forward.
    game->RunSeconds(0.1f);
    const Vector3 velocity = hips->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(velocity.x, 2.0f) << "pushed along the camera's forward";
    EXPECT_LT(std::abs(velocity.z), 0.5f);
}

TEST_F(HumanBehaviourTest, OwnParticleSystemsBleedInsteadOfTheBloodEffect) {
    Shape bleeding;
    bleeding.ownBlood = true;
    HumanBehaviour& own = MakeHuman("Own", Vector3(0.0f), bleeding);
    HumanBehaviour& plain = MakeHuman("Plain", Vector3(5, 0, 0));
    game->RunFrames(1);
    own.funcDead();
    EXPECT_TRUE(own.gameObject().GetComponentInChildren<ParticleSystem>()->isPlaying());
    EXPECT_EQ(MaterialsOf(own, "Bleeding").at(0)->shader, "Standard") << "an effect keeps its material";
    // Has to be checked before the second human dies, as that death creates an effect of this very
    // name.
    EXPECT_EQ(GameObject::Find("Blood(Clone)"), nullptr);
    plain.funcDead();
    GameObject* blood = GameObject::Find("Blood(Clone)");
    ASSERT_NE(blood, nullptr);
    // The effect appears at the hips: the human stands at x = 5 and its hips are 1 above the root.
    EXPECT_EQ(blood->transform().position(), Vector3(5, 1, 0));
    EXPECT_EQ(static_cast<Vector3>(blood->transform().localScale), Vector3(0.35f));
}

TEST_F(HumanBehaviourTest, ASecondDeathOnlyCountsAndQueuesTheRemovalOnce) {
    HumanBehaviour& human = MakeHuman("Soldier");
    GameObject& triggered = GameObject::Create("Siren");
    CountingPattern& trigger = triggered.AddComponent<CountingPattern>();
    // Starts disabled, so being enabled later is the sign that the death has fired it.
    trigger.SetEnabled(false);
    human.Triggers = {Ref<Behaviour>(&trigger)};
    game->RunFrames(1);
    human.funcDead({}, Var::Box(true));
    EXPECT_TRUE(trigger.enabled());
    // Disabled again by hand; a second firing would show as enabled.
    trigger.SetEnabled(false);
    human.funcDead({}, Var::Box(true));
    EXPECT_FALSE(trigger.enabled()) << "triggers fire once";
    EXPECT_EQ(DeathSounds(), 1);
    EXPECT_EQ(DeathTraces(human), 1);
    // Both deaths asked for the removal, yet one message waits. The body goes 2 s after the death:
    // still there at 1.9 s, gone at 2.1 s.
    EXPECT_EQ(Queued(human, &HumanBehaviour::funcDestroy), 1);
    game->RunSeconds(1.9f);
    EXPECT_TRUE(human.IsAlive()) << "the body stays 2 s";
    game->RunSeconds(0.2f);
    EXPECT_FALSE(human.IsAlive());
    EXPECT_TRUE(HumanBehaviour::Humans.empty());
}

TEST_F(HumanBehaviourTest, ABossDeathClearsTheBossAndUnderCombatTakesTheOthers) {
    for (const bool combat : {false, true}) {
        SCOPED_TRACE(combat ? "combat" : "no combat");
        ABTest::Combat = combat;
        Shape marked;
        marked.combine = true;
        // There are two marks: this one, on the editor data, makes the level a boss level, and the
        // field set below marks the human itself.
        marked.combineBoss = true;
        HumanBehaviour& boss = MakeHuman("Boss", Vector3(0.0f), marked);
        boss.boss = true;
        HumanBehaviour& guard = MakeHuman("Guard", Vector3(3, 0, 0));
        HumanBehaviour& hidden = MakeHuman("Hidden", Vector3(6, 0, 0));
        hidden.gameObject().SetActive(false);
        game->RunFrames(1);
        EXPECT_TRUE(stage->IsBoss()) << "the editor boss mark makes a boss level";
        // Under Combat this call also kills the guard before it returns, as no frame runs before
        // the checks. The sounds follow: one for the boss, a second for the guard, none for the
        // hidden human.
        boss.funcDead();
        EXPECT_TRUE(stage->IsBossClear());
        EXPECT_EQ(guard.IsRagdoll(), combat);
        EXPECT_FALSE(hidden.IsRagdoll()) << "an inactive human is spared";
        EXPECT_EQ(DeathSounds(), combat ? 2 : 1);
        game->Restart();
        Build();
    }
}

TEST_F(HumanBehaviourTest, TheLifeBarHidesItselfAfterItsTime) {
    HumanBehaviour& human = MakeHuman("Soldier");
    game->RunFrames(1);
    HumanLifeBehaviour* bar = human.GetLifebar();
    ASSERT_NE(bar, nullptr);
    human.LifeBar(true);
    game->RunSeconds(1.5f);
    // The first showing ends at 2 s and this one, at 1.5 s, does not move that: at 2.1 s the bar
    // is gone.
    human.LifeBar(true);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    game->RunSeconds(0.6f);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "a second showing does not extend the time";

    // A time passed in replaces the usual one: visible at 0.4 s, hidden at 0.6 s.
    human.LifeBar(true, 0.5f);
    game->RunSeconds(0.4f);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    game->RunSeconds(0.2f);
    EXPECT_FALSE(bar->gameObject().activeSelf());

    // The fill is life over maximum: 1 / 2 = 0.5. Then 0.001 / 2 = 0.0005 is raised to 0.01, so a
    // living human does not look dead. At the end 0.001 - 5 is held at 0, the fill drops to 0 and
    // the bar hides without waiting for its time.
    human.fLife = 2.0f;
    human.fLifeMax = 2.0f;
    human.LifeBar(true);
    human.Life(-1.0f);
    EXPECT_FLOAT_EQ(human.m_life_fillAmount->fillAmount(), 0.5f);
    human.Life(-0.999f);
    EXPECT_FLOAT_EQ(human.m_life_fillAmount->fillAmount(), 0.01f) << "a live human shows a sliver";
    human.Life(-5.0f);
    EXPECT_FLOAT_EQ(human.GetLife(), 0.0f);
    EXPECT_FLOAT_EQ(human.m_life_fillAmount->fillAmount(), 0.0f);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "no life, no bar";
}

TEST_F(HumanBehaviourTest, DestructionRemovesAPreviewCopyButKeepsADeadFightingCopy) {
    HumanBehaviour& target = MakeHuman("Target");
    HumanBehaviour& fighter = MakeHuman("Fighter", Vector3(5, 0, 0));
    game->RunFrames(1);
    // Startup makes the copy for the round's preview. It is stripped down to something to look at,
    // with no human, colliders or ragdoll parts, so it cannot be shot or counted.
    target.Startup();
    GameObject* preview = target.m_duplication.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetComponentInChildren<HumanBehaviour>(true), nullptr) << "the copy is no target";
    EXPECT_EQ(HumanBehaviour::Humans.size(), 2u) << "and never a registered human";
    EXPECT_EQ(preview->layer, LAYER::PREVIEW);
    for (Renderer* renderer : preview->GetComponentsInChildren<Renderer>(true))
        EXPECT_EQ(renderer->sharedMaterial()->name, "Preview") << renderer->name();
    EXPECT_TRUE(preview->GetComponentsInChildren<Collider>(true).empty()) << "nothing to shoot or to fall against";
    EXPECT_TRUE(preview->GetComponentsInChildren<RagdollJoint>(true).empty());
    // The next round's copy replaces this one. A handle, not the pointer: the old copy's
    // memory is freed once no handle holds it.
    const Ref<GameObject> firstPreview = preview;
    // A second Startup must dispose of the earlier copy, or one would be left behind for every
    // round.
    target.Startup();
    game->RunFrames(1);
    EXPECT_FALSE(firstPreview);
    preview = target.m_duplication.Get();
    ASSERT_NE(preview, nullptr);

    // The fighting copy is built by hand and linked both ways: it knows its origin, and the origin
    // holds it as its duplicate. That is the same field a preview uses, so the destruction has to
    // tell the two apart.
    GameObject* copy = GameObject::Instantiate(fighter.gameObject());
    HumanBehaviour* copied = copy->GetComponent<HumanBehaviour>();
    copied->m_origin_humanbehaviour = &fighter;
    fighter.m_duplication = copy;
    // Lets the copy start before it is killed.
    game->RunFrames(1);
    copied->funcDead();

    const Ref<GameObject> secondPreview = preview;
    const Ref<GameObject> corpse = copy;
    // Both originals go in the same frame. The preview goes with its owner, while the copy that
    // died as a fighter keeps lying there.
    GameObject::Destroy(&target.gameObject());
    GameObject::Destroy(&fighter.gameObject());
    game->RunFrames(1);
    EXPECT_FALSE(secondPreview);
    EXPECT_TRUE(corpse) << "the corpse stays";
}

TEST_F(HumanBehaviourTest, TheOutlineBlinksWhiteAndBlackOnlyWhileOn) {
    HumanBehaviour& human = MakeHuman("Soldier");
    game->RunFrames(1);
    MeshOutline* outline = human.m_outline.Get();
    ASSERT_NE(outline, nullptr);
    // A grey that is neither of the two blink colours, so any write while the outline is off would
    // show.
    outline->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
    game->RunFrames(2);
    EXPECT_EQ(outline->color, (Color{0.5f, 0.5f, 0.5f, 1.0f})) << "off: left alone";
    human.Outline(true);
    // The colour changes every second: white in the first half of a 2 s cycle, black in the
    // second. Waiting for less than 0.9 and more than 1.1 keeps the extra frame that follows from
    // crossing the change at 1 s.
    ASSERT_TRUE(game->RunUntil([] { return std::fmod(Time::time, 2.0f) < 0.9f; }, 200));
    game->RunFrames(1);
    EXPECT_EQ(outline->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    ASSERT_TRUE(game->RunUntil([] { return std::fmod(Time::time, 2.0f) > 1.1f; }, 200));
    game->RunFrames(1);
    EXPECT_EQ(outline->color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

// The shipped people, shot dead on flat ground, come to rest within a few seconds
// instead of rolling on over the level: their middle is a box, not a round capsule.
TEST_F(HumanBehaviourTest, AShippedPersonShotDeadOnFlatGroundComesToRest) {
    MakeRigLookingAlongX();
    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 thick and is lowered by 0.5, so its top lies at height 0, where the people
    // stand.
    ground.AddComponent<BoxCollider>().size = {200, 1, 200};
    ground.transform().SetPosition({0, -0.5f, 0});
    for (const char* path : {"Prefabs/Humans/Soldier", "Prefabs/Humans/Bystander", "Prefabs/Humans/Boss"}) {
        SCOPED_TRACE(path);
        GameObject* sample = Resources::Load<GameObject>(path);
        ASSERT_NE(sample, nullptr);
        GameObject& person = *GameObject::Instantiate(*sample, nullptr, false);
        HumanBehaviour* human = person.GetComponent<HumanBehaviour>();
        ASSERT_NE(human, nullptr);
        game->RunFrames(2);
        // The false here, against the true in the removal test, leaves the body in place; its
        // parts are still measured 5 s later.
        human->funcDead(Var{}, Var::Box(false));
        game->RunSeconds(5.0f);
        // Every rigid part has to be almost still, under 0.05, and below a height of 1, so a body
        // that has stopped while upright or propped up fails too.
        for (const Rigidbody* part : person.GetComponentsInChildren<Rigidbody>()) {
            EXPECT_LT(glm::length(part->velocity()), 0.05f) << part->gameObject().name;
            EXPECT_LT(part->transform().position().y, 1.0f) << part->gameObject().name << " lies on the ground";
        }
        // The scene is shared by the three people without a restart, so each body is cleared away
        // before the next person is placed at the same spot.
        GameObject::Destroy(&person);
        game->RunFrames(1);
    }
}

}  // namespace
