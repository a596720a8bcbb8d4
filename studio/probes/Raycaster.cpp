/*
 * Keeps a fixed buffer of ray hits, made in OnCreated and refilled by each cast, and reads a
 * surface normal from it.
 */
#include "studio/probes/Raycaster.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

void Raycaster::OnCreated() {
    trans = &transform();
    results.assign(static_cast<size_t>(std::max(resultSize, 0)), RaycastHit{});
}

bool Raycaster::Cast() {
    // Zeroed points mark the entries as empty; without this, GetNormal could return a normal left
    // by an earlier cast.
    for (RaycastHit& hit : results) hit.point = Vector3(0.0f);
    const Vector3 origin = trans->position();
    const Vector3 worldDirection = trans->TransformVector(direction);
    return Physics::RaycastNonAlloc(origin, worldDirection, results, length, mask) > 0;
}

Vector3 Raycaster::GetNormal() const {
    for (const RaycastHit& hit : results)
        if (glm::dot(hit.point, hit.point) >= 1e-10f) return hit.normal;
    return Vector3(0.0f, 1.0f, 0.0f);
}

REGISTER_COMPONENT(Raycaster, Behaviour, FIELD(Raycaster, direction), FIELD(Raycaster, length),
                   FIELD(Raycaster, resultSize), FIELD(Raycaster, mask));
