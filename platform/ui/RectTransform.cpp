/*
 * Turns anchors, pivot and size delta into rectangles and local positions. Sizes are computed on
 * demand by recursing up through the parents, while positions are stored and corrected by the
 * difference between the old and new reference point. The anchored position is therefore right
 * only if localPosition and appliedReference move together. Setters bring the chain above up to
 * date before writing, and the layout change count lets them skip that when nothing has changed.
 */
#include "platform/ui/RectTransform.h"

#include "platform/loop/EngineInternals.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"


namespace {
const RectTransform* RectParent(const Transform& transform) {
    // Null for a plain or absent parent, even if a rectangle lies further up; size and reference
    // point are then zero.
    return RectTransform::Of(transform.parent());
}
}  // namespace

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parentRect = RectParent(*this);
    return parentRect ? parentRect->rect().size() : Vector2(0.0f);
}

Rect RectTransform::rect() const { return RectWithin(ParentSize()); }

Rect RectTransform::RectWithin(Vector2 parentSize) const {
    // A parent 800 wide, anchors 0 to 1 and sizeDelta -40 give 760; with pivot 0.5, x starts at
    // -380.
    const Vector2 size = parentSize * (anchorMax.get() - anchorMin.get()) + sizeDelta.get();
    return {-pivot->x * size.x, -pivot->y * size.y, size.x, size.y};
}

Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* parentRect = RectParent(*this);
    if (!parentRect) return Vector2(0.0f);
    return ReferencePointWithin(parentRect->rect());
}

Vector2 RectTransform::ReferencePointWithin(const Rect& parentArea) const {
    return parentArea.position() + parentArea.size() * (anchorMin.get() + (anchorMax.get() - anchorMin.get()) * pivot.get());
}

// Read against the reference last applied, not a fresh one, so it holds its value while a refresh
// is pending.
Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition.get()) - appliedReference; }

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Must come first: it may change appliedReference, which the next line adds to.
    RefreshPlacementChain();
    localPosition = Vector3(appliedReference + value, localPosition->z);
}

Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition->z); }

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    SetAnchoredPosition(Vector2(value));
    // z is written last, since SetAnchoredPosition keeps the old one.
    localPosition = Vector3(Vector2(localPosition.get()), value.z);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta.get() * pivot.get(); }

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    // Size and position change together so that the upper-right corner stays put. With size 100,
    // pivot 0.5 and position 0, moving the minimum from -50 to -30 gives size 80 and position 10,
    // and the maximum remains 50.
    sizeDelta -= change;
    SetAnchoredPosition(anchoredPosition() + change * (Vector2(1.0f) - pivot.get()));
}

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta.get() * (Vector2(1.0f) - pivot.get()); }

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    // The mirror case: the lower-left corner stays put.
    sizeDelta += change;
    SetAnchoredPosition(anchoredPosition() + change * pivot.get());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta;
    // For size 300 in a parent 1000 wide with anchors 0.25 to 0.5, the anchors span 250 and delta
    // is 50.
    delta[i] = size - ParentSize()[i] * (anchorMax[i] - anchorMin[i]);
    // Written only when it changes: the root canvases are sized this way at every placement.
    if (delta != sizeDelta.get()) sizeDelta = delta;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect area = rect();
    corners[0] = Vector3(area.xMin(), area.yMin(), 0.0f);
    corners[1] = Vector3(area.xMin(), area.yMax(), 0.0f);
    corners[2] = Vector3(area.xMax(), area.yMax(), 0.0f);
    corners[3] = Vector3(area.xMax(), area.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const glm::mat4 toWorld = localToWorldMatrix();
    // w = 1 makes the matrix's translation apply.
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(toWorld * Vector4(corners[i], 1.0f));
}

void RectTransform::RefreshPlacement() { ApplyReference(ReferencePoint()); }

void RectTransform::RefreshPlacementWithin(const Rect& parentArea) { ApplyReference(ReferencePointWithin(parentArea)); }

void RectTransform::ApplyReference(Vector2 fresh) {
    if (fresh == appliedReference) return;
    // Shifts by the difference: a reference going from 100 to 150 takes localPosition from 120 to
    // 170, and the anchored position stays 20.
    localPosition += Vector3(fresh - appliedReference, 0.0f);
    appliedReference = fresh;
}

void RectTransform::RefreshPlacementChain() {
    // With no layout input written anywhere since this chain was last brought up to
    // date, it and every element above it stand where a refresh would put them.
    if (chainPlacedAt == LayoutChanges::Count()) return;
    // Top first: each level's placement reads the rectangles above it.
    for (Transform* at = parent(); at; at = at->parent())
        if (RectTransform* above = Of(at)) {
            // The nearest rectangle above recurses through the rest, so the loop can stop there.
            above->RefreshPlacementChain();
            break;
        }
    RefreshPlacement();
    chainPlacedAt = LayoutChanges::Count();
}

void RectTransform::CopyLayoutFrom(const RectTransform& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    sizeDelta = other.sizeDelta;
    // Copied so that a localPosition copied alongside still yields the same anchored position.
    appliedReference = other.appliedReference;
    chainPlacedAt = ~uint64_t{0};   // placed again under its own parent
}

void RectTransform::EngineCreated() {
    LayoutChanges::Note();
    Canvas::RefreshTree(*this);
}

void RectTransform::EngineActivationChanged() {
    // Either way a layout group above may place its cells anew.
    LayoutChanges::Note();
    if (gameObject().activeInHierarchy()) Canvas::RefreshTree(*this);
}

void RectTransform::EngineDestroying() { LayoutChanges::Note(); }

void RectTransform::ParentChanged() {
    LayoutChanges::Note();
    // Must be read before appliedReference is replaced, as it is measured against the old parent's
    // reference point.
    const Vector2 anchored = anchoredPosition();
    appliedReference = ReferencePoint();
    localPosition = Vector3(appliedReference + anchored, localPosition->z);
}

// Reaches the private copy through RectTransform's friend declaration.
void EngineInternals::CopyLayout(RectTransform& to, const RectTransform& from) { to.CopyLayoutFrom(from); }
