/*
 * Derives world placement from local values by going up the parents, and turns world values back
 * into local ones when they are set. The world matrix and rotation are only caches, checked
 * against a stamp that PlacedAt builds from local writes and re-parentings along the chain. Reads
 * refresh those caches, so even const calls write to this transform and its parents. Sibling order
 * is the order of the parent's child list or, for a root, of its scene's root list.
 */
#include "platform/scene/Transform.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parentTransform ? parentTransform->children : gameObject().SceneRootTransforms();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parentTransform ? parentTransform->children : gameObject().SceneRootTransforms();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The index counts places in the list without this transform. In A, B, C, moving A to 1 leaves
    // B, C and gives B, A, C; an index of 9 is clamped to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // A layout group places its cells in child order.
    if (isRect) LayoutChanges::Note();
}

// Far above any real sibling count; the clamp turns it into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // For "Arm/Hand" the first pass looks for "Arm" among the children and the second for "Hand"
    // below it. An empty path returns this transform. The first child with a matching name is
    // taken without backtracking, so a second "Arm" is not searched even if only that one has a
    // "Hand".
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
    // The walk starts at this transform, so it counts as its own child. SetParent relies on that
    // to refuse making an object its own parent.
    for (const Transform* at = this; at; at = at->parentTransform)
        if (at == &other) return true;
    return false;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parentTransform) at = at->parentTransform;
    return *at;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (!IsAlive() || newParent == parentTransform) return;
    if (newParent && (!newParent->IsAlive() || newParent->IsChildOf(*this))) {
        Log::Warning("Transform: [%s] cannot become a child of [%s] below it; parent unchanged", name().c_str(),
                     newParent->name().c_str());
        return;
    }
    // Read before Reparent, because afterwards the same calls would answer relative to the new
    // parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    gameObject().Reparent(newParent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // parentTransform is already the new parent here. A world scale of 6 under a parent scale
        // of 2 gives a local 3; a parent axis of 0 gives 0 instead of a division by zero. As
        // lossyScale ignores skew, a rotated parent with uneven scale can still change the visible
        // shape.
        const Vector3 parentScale = parentTransform ? parentTransform->lossyScale() : Vector3(1.0f);
        localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                             parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                             parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
}

uint64_t Transform::OwnPlacementAt() const {
    // The re-parenting stamp is needed because a move that keeps the local values writes none of
    // them, yet changes the world placement.
    return std::max({localPosition.WrittenAt(), localRotation.WrittenAt(), localScale.WrittenAt(), parentedAt});
}

template <class T, class Compose>
const T& Transform::KeptWorld(Kept<T> Transform::*cache, const Compose& compose) const {
    // The caches are mutable members; a member pointer does not carry that through.
    Kept<T>& kept = const_cast<Kept<T>&>(this->*cache);
    const uint64_t placedAt = PlacedAt();
    // A new cache holds the all-ones stamp, which no real placement reaches, so the first read
    // computes it. The recursion brings the parent's cache up to date first and goes no higher
    // than the first ancestor whose stamp still matches.
    if (kept.placedAt != placedAt) {
        const T* parentValue = parentTransform ? &parentTransform->KeptWorld(cache, compose) : nullptr;
        kept.value = compose(*this, parentValue);
        kept.placedAt = placedAt;
    }
    return kept.value;
}

const glm::mat4& Transform::WorldMatrix() const {
    return KeptWorld(&Transform::worldMatrix, [](const Transform& self, const glm::mat4* parent) {
        // Offset × rotation × scale, written out without its products with 0 and 1:
        // the rotation's columns scaled, and the offset as the last column.
        const glm::mat3 rotation = glm::mat3_cast(self.localRotation.get());
        const Vector3 scale = self.localScale.get();
        const glm::mat4 local(Vector4(rotation[0] * scale.x, 0.0f), Vector4(rotation[1] * scale.y, 0.0f),
                              Vector4(rotation[2] * scale.z, 0.0f), Vector4(self.localPosition.get(), 1.0f));
        if (!parent) return local;
        // Both matrices end in the row 0 0 0 1, so the parent's last column only
        // adds to the offset.
        const glm::mat4& above = *parent;
        glm::mat4 world;
        for (int i = 0; i < 3; ++i) world[i] = above[0] * local[i].x + above[1] * local[i].y + above[2] * local[i].z;
        world[3] = above[0] * local[3].x + above[1] * local[3].y + above[2] * local[3].z + above[3];
        return world;
    });
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

uint64_t Transform::PlacedAt() const {
    // The latest write along the chain, kept until the next write anywhere; no matrix
    // is composed for it.
    const uint64_t now = SceneChanges::Count();
    if (stampCheckedAt != now) {
        // With own stamps of 5 for a root, 9 for its child and 7 for the grandchild, the answers
        // are 5, 9 and 9. A write to the child thus outdates the two lower caches and leaves the
        // root's valid.
        stamp = parentTransform ? std::max(OwnPlacementAt(), parentTransform->PlacedAt()) : OwnPlacementAt();
        stampCheckedAt = now;
    }
    return stamp;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition.get();
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    if (!parentTransform) return localRotation.get();
    // Composed from quaternions rather than read off the world matrix, whose columns also carry
    // scale.
    return KeptWorld(&Transform::worldRotation, [](const Transform& self, const Quaternion* parent) {
        return parent ? *parent * self.localRotation.get() : self.localRotation.get();
    });
}

void Transform::SetRotation(Quaternion world) {
    // Solves parent * local = world for local. Normalizing stops rounding errors from building up
    // over repeated writes.
    localRotation = parentTransform ? glm::normalize(glm::inverse(parentTransform->rotation()) * world)
                                    : glm::normalize(world);
}

Vector3 Transform::lossyScale() const {
    // A product per axis, walked up the whole chain on each call, as scale has no cache of its
    // own.
    return parentTransform ? parentTransform->lossyScale() * localScale : localScale.get();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The world matrix is affine: undoing its 3 x 3 part after its offset costs a third
    // of inverting the whole 4 x 4.
    const glm::mat4 toWorld = localToWorldMatrix();
    // With an offset of 10 and a scale of 2 on x, a world x of 16 becomes (16 - 10) / 2 = 3.
    return glm::inverse(glm::mat3(toWorld)) * (world - Vector3(toWorld[3]));
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }

Vector3 Transform::TransformVector(Vector3 local) const {
    // The fourth component 0 drops the matrix's offset, where TransformPoint passes 1 to include
    // it.
    return Vector3(localToWorldMatrix() * Vector4(local, 0.0f));
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // A squared length below 1e-12 means the point is within 1e-6 units, too close to give a
    // direction, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    const Vector3 f = glm::normalize(direction);
    Vector3 r = glm::cross(worldUp, f);
    // The cross product vanishes when the view runs along worldUp. Looking straight up with the
    // default up, the z axis gives r = (-1, 0, 0) instead.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vector3(0, 0, 1), f);  // looking along up
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    // The columns are where the x, y and z axes land, which matches right(), up() and forward().
    // The order of the cross products keeps the basis right-handed: f on z with up on y gives r on
    // x.
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool relativeToWorld) {
    const Quaternion turn = Rotation::Euler(eulerDegrees);
    // A turn multiplied on the left acts about the world axes, one on the right about the object's
    // own.
    if (relativeToWorld)
        SetRotation(turn * rotation());
    else
        localRotation = glm::normalize(localRotation * turn);
}

void Transform::Translate(Vector3 offset, bool relativeToWorld) {
    // A local offset is turned but not scaled, so the distance moved is the offset's length
    // whatever the object's scale.
    SetPosition(position() + (relativeToWorld ? offset : TransformDirection(offset)));
}
