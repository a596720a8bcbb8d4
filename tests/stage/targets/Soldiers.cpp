/*
 * Builds the small world in which the fighting tests run, and the soldiers in it. SetUp prepares
 * the engine and then calls Build, which a test must call again after restarting the engine, since
 * stage and rig point into the old world. MakeSoldier assembles a human part by part while its
 * object is inactive and wakes it at the end; the pattern is added afterwards. Queued and Bullets
 * let a test see what a fight has planned and what it has fired.
 */
#include "tests/stage/targets/Soldiers.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/HumanoidNode.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Resources.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/EnemyBulletBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "tests/framework/ApplicationWithSound.h"

#include <algorithm>

void SoldierTest::SetUp() {
    EngineTest::SetUp();
    Build();
}

void SoldierTest::Build() {
    // The application object owns the message queue that Queued reads through
    // ApplicationBehaviourBase::This, so Queued may be used only after this call.
    MakeApplicationWithSound(true);
    stage = &GameObject::Create("Stage").AddComponent<StageBehaviour>();
    rig = &GameObject::Create("Rig");
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetParent(&rig->transform(), false);
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    rig->AddComponent<CameraBehaviour>();
}

void SoldierTest::MakeGround() {
    GameObject& ground = GameObject::Create("Ground");
    // The box is one unit high, so a centre at -0.5 puts its top at y = 0, where the soldiers
    // stand. It reaches from -50 to 50 in x and from -10 to 90 in z, which covers the player's
    // place at the origin too.
    ground.transform().localPosition = Vector3(0.0f, -0.5f, 40.0f);
    ground.transform().localScale = Vector3(100.0f, 1.0f, 100.0f);
    ground.AddComponent<BoxCollider>();
    ground.AddComponent<NavMeshSurface>();
}

HumanBehaviour& SoldierTest::MakeSoldier(const std::string& name, Vector3 at, SoldierShape shape) {
    GameObject& root = GameObject::Create(name);
    // Kept inactive until the last step, so the components wake only when the children exist and
    // the fields are set. Anything a component needs at its start has to be added before the
    // object is activated again.
    root.SetActive(false);
    root.transform().localPosition = at;
    // The target has the soldier's own height, so the body turns without tilting. The position
    // must not lie straight above or below the origin, as there would be no direction to face.
    root.transform().LookAt(Vector3(0.0f, at.y, 0.0f));
    // Positions are relative to the given parent: the head, 0.7 above hips that are 1 above the
    // root, ends up at 1.7.
    auto child = [](GameObject& parent, const std::string& childName, Vector3 position) -> GameObject& {
        GameObject& made = GameObject::Create(childName);
        made.transform().SetParent(&parent.transform(), false);
        made.transform().localPosition = position;
        return made;
    };
    GameObject& hips = child(root, "Hips", Vector3(0, 1, 0));
    hips.AddComponent<HumanoidHips>();
    hips.AddComponent<CapsuleCollider>();
    GameObject& head = child(hips, "Head", Vector3(0, 0.7f, 0));
    head.AddComponent<HumanoidHead>();
    SkinnedMeshRenderer& body = child(root, "Body", Vector3(0.0f)).AddComponent<SkinnedMeshRenderer>();
    body.mesh = MeshKind::Capsule;
    body.sharedMaterials = {Ref<Material>(Resources::Load<Material>("Materials/Humans/Uniform"))};
    GameObject& gun = child(hips, "Gun", Vector3(0.2f, 0.2f, 0.3f));
    GameObject& bar = child(root, "LifeBar", Vector3(0, 2, 0));
    // The bar has its own inactive flag, so it stays hidden when the root is activated below.
    bar.SetActive(false);
    bar.AddComponent<HumanLifeBehaviour>();
    ::Animator& animator = root.AddComponent<::Animator>();
    animator.controller = Resources::Load<AnimatorController>("Animators/Human");
    root.AddComponent<AnimatorBehaviour>();
    CombineHumanBehaviour& combine = root.AddComponent<CombineHumanBehaviour>();
    combine.isHidePosition = shape.hidePosition;
    combine.nIndex = shape.group;
    combine.isBoss = shape.boss;
    // Off by default, so a spot does not hold its soldier in view; a test that needs that sets it
    // on the returned human.
    if (shape.spot) root.AddComponent<HideAndSeekBehaviour>().always = false;
    if (shape.agent) {
        GameObject& agent = child(root, "Agent", Vector3(0, 1, 0));
        NavMeshAgent& navigation = agent.AddComponent<NavMeshAgent>();
        navigation.acceleration = 0.0f;
        agent.AddComponent<HumanNavmeshBehaviour>();
    }
    HumanBehaviour& human = root.AddComponent<HumanBehaviour>();
    // Set between adding the component and activating the root, so they are in place when the
    // human starts. The boss flag is kept twice, here and in the combine component, and both must
    // agree.
    human.m_gun = &gun;
    human.boss = shape.boss;
    root.SetActive(true);
    return human;
}

int SoldierTest::Queued(const Callback& wanted) {
    const auto& list = ApplicationBehaviourBase::This->MessageQueue->GetList();
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& record) {
        // Entries of the list can be null and are skipped. Only the callback is compared, so the
        // same method on another object does not count.
        return record && record->CallBack == wanted;
    }));
}

int SoldierTest::Bullets() { return static_cast<int>(GameObject::FindObjectsOfType<EnemyBulletBehaviour>().size()); }
