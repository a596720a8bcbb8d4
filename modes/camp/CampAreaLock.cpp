/*
 * Shows how far the player is from opening an area and answers whether a collider reaches into the
 * locked space. OnBegin compares the cleared levels with unlockLevel and writes the result to the
 * texts and fills. Intersect reduces both colliders to axis-aligned world boxes, so its answer is
 * approximate for round or turned shapes.
 */
#include "modes/camp/CampAreaLock.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "modes/camp/CampArea.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Bounds.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOperations.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The world box around a collider's volume.
Bounds WorldBounds(const Collider& collider) {
    const ColliderShape shape = collider.Shape();
    Vector3 size = shape.size;
    if (shape.kind == ColliderShape::Kind::Sphere) {
        size = Vector3(shape.radius * 2.0f);
    } else if (shape.kind == ColliderShape::Kind::Capsule) {
        // A capsule is as wide as its diameter and at least that long: radius 1, height 5 and
        // direction 1 give (2, 5, 2), while height 1 gives (2, 2, 2).
        size = Vector3(shape.radius * 2.0f);
        size[shape.direction] = std::max(shape.height, shape.radius * 2.0f);
    }
    Bounds local;
    local.center = collider.center;
    // Extents must not be negative, or the box's min and max would change places in Overlap.
    local.extents = glm::abs(size) * 0.5f;
    return local.Transformed(collider.transform().localToWorldMatrix());
}

bool Overlap(const Bounds& a, const Bounds& b) {
    const Vector3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
    // Touching faces count as overlap: spans 0 to 2 and 2 to 4 meet on an axis. The boxes are
    // apart as soon as one axis separates them.
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z &&
           bmin.z <= amax.z;
}

}  // namespace

void CampAreaLock::Unlock(bool inactive) {
    if (inactive) LibraryBase::Inactive(&gameObject());
    // Every lock belongs to an area in a sound camp; one that does not has nothing to offer.
    if (CampArea* area = m_area.Get()) area->StickCreate(false);
}

bool CampAreaLock::Intersect(const Collider* other) const {
    if (!other || !m_collider) return false;
    const Bounds own = WorldBounds(*m_collider);
    // The position test is not covered by the box test, because a collider's center may be offset
    // from its transform.
    return Overlap(own, WorldBounds(*other)) || own.Contains(other->transform().position());
}

void CampAreaLock::OnClick(PointerEventData*) {}

void CampAreaLock::OnBegin() {
    TransformBehaviour::OnBegin();
    const int cleared = GameBehaviour::GetCombineLevelIndex(false);
    // With the camp on, this start does not open the lock; CampBehaviour::SetUpLocks decides it.
    if (!ABTest::Camp && cleared >= unlockLevel) Unlock(true);
    for (const Ref<Text>& text : Level1s)
        if (text) text->text = std::to_string(cleared);
    for (const Ref<Text>& text : Level2s)
        if (text) text->text = std::to_string(unlockLevel);
    for (const Ref<Text>& text : Level3s)
        if (text) text->text = "LEVEL " + std::to_string(unlockLevel) + " CLEAR";
    // Three cleared levels of 12 fill 0.25. Level 0 is handled apart because 0 / 0 would give NaN.
    const float fill = unlockLevel == 0 ? 0.0f : static_cast<float>(cleared) / static_cast<float>(unlockLevel);
    for (const Ref<Image>& image : FillAmounts)
        if (image) image->SetFillAmount(fill);
}

REGISTER_COMPONENT(CampAreaLock, TransformBehaviour, FIELD(CampAreaLock, unlockLevel), FIELD(CampAreaLock, m_area),
                   FIELD(CampAreaLock, FillAmounts), FIELD(CampAreaLock, Level1s), FIELD(CampAreaLock, Level2s),
                   FIELD(CampAreaLock, Level3s), FIELD(CampAreaLock, m_collider));
REGISTER_UI_OPERATION(CampAreaLock, OnClick);
