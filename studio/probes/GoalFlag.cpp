/*
 * Switches two groups of rigid bodies between a frozen layout and a physics-driven burst.
 * OnCreated gathers the blocks and records the local positions of blocks and pillars; Init puts
 * the bodies back from those records, and Touch releases the same bodies, so the two can
 * alternate.
 */
#include "studio/probes/GoalFlag.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiOperations.h"

namespace {

constexpr float explosionForce = 200.0f;
constexpr float explosionRadius = 50.0f;

void Freeze(const std::vector<Ref<Rigidbody>>& bodies, const std::vector<Vector3>& positions) {
    for (size_t i = 0; i < bodies.size() && i < positions.size(); ++i) {
        if (!bodies[i]) continue;
        // Kinematic comes first, so that physics no longer drives the body when its pose is
        // written.
        bodies[i]->isKinematic = true;
        bodies[i]->transform().localPosition = positions[i];
        bodies[i]->transform().localRotation = Rotation::Identity();
    }
}

void Blow(const std::vector<Ref<Rigidbody>>& bodies, Vector3 from) {
    for (const Ref<Rigidbody>& body : bodies) {
        if (!body) continue;
        // Forces do not move a kinematic body, so this is switched off before the push.
        body->isKinematic = false;
        body->AddExplosionForce(explosionForce, from, explosionRadius);
    }
}

std::vector<Vector3> LocalPositions(const std::vector<Ref<Rigidbody>>& bodies) {
    std::vector<Vector3> positions;
    // An empty entry gets a zero position as filler, because Freeze pairs bodies and positions by
    // index.
    for (const Ref<Rigidbody>& body : bodies)
        positions.push_back(body ? Vector3(body->transform().localPosition) : Vector3(0.0f));
    return positions;
}

}  // namespace

void GoalFlag::OnCreated() {
    blocks.clear();
    if (blockParent) {
        for (Rigidbody* body : blockParent->gameObject().GetComponentsInChildren<Rigidbody>())
            blocks.emplace_back(body);
    } else {
        Log::Warning("GoalFlag: [%s] has no blockParent, only its pillars move", gameObject().name.c_str());
    }
    blockInitPositions = LocalPositions(blocks);
    pillarInitPositions = LocalPositions(pillars);
}

void GoalFlag::Init() {
    Freeze(blocks, blockInitPositions);
    Freeze(pillars, pillarInitPositions);
}

void GoalFlag::Touch() {
    // The offset runs along the world z axis, whatever the object's rotation: at (2, 0, 5) the
    // blast starts from (2, 0, 4).
    const Vector3 from = transform().position() + Vector3(0.0f, 0.0f, -1.0f);
    Blow(blocks, from);
    Blow(pillars, from);
}

::Routine GoalFlag::TestRoutine() {
    Init();
    co_await WaitForSeconds{3.0f};
    Touch();
}

REGISTER_COMPONENT(GoalFlag, Behaviour, FIELD(GoalFlag, blockParent), FIELD(GoalFlag, pillars));
REGISTER_UI_OPERATION(GoalFlag, Init);
REGISTER_UI_OPERATION(GoalFlag, Touch);
