#pragma once
// RectTransform: the transform of a UI element, a rectangle placed in its parent's
// rectangle by anchors, a pivot, an anchored position and a size delta.
//
// In the parent's local space, with P the parent's rectangle (an empty rectangle at
// the origin when the parent is no RectTransform):
//   size             = P.size * (anchorMax - anchorMin) + sizeDelta
//   reference point  = P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   localPosition.xy = reference point + anchoredPosition
// and the element's own rectangle has the pivot at its local origin.
//
// localPosition stays the one stored truth: the anchored position is read from it
// against the reference point last applied, so writing the world position through
// Transform::SetPosition moves the anchored position with it, and setting the
// anchored position moves localPosition at once. When the reference point moves
// (the parent's rectangle, or this element's anchors or pivot, change) the element
// keeps its anchored position: its localPosition follows at the next layout
// refresh (at the UI step of a frame in which the layout changed,
// Canvas::ForceUpdateCanvases, the element's creation or activation), and
// SetAnchoredPosition and the offset setters first bring the element and the
// rectangles above it up to date. What the refresh reads is counted by
// LayoutChanges (platform/core/Tracked.h): the four layout fields below, and the
// creation, activation, deactivation, re-parenting, re-ordering and destruction of
// rectangles.
// Moved under another parent it keeps its anchored position, unless the move keeps
// the world position (SetParent with worldPositionStays).

#include "platform/core/Geometry.h"
#include "platform/scene/Transform.h"

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() { isRect = true; }
    // The transform as a rectangle; null when it is a plain transform (or null).
    [[nodiscard]] static RectTransform* Of(Transform* transform) {
        return transform && transform->IsRect() ? static_cast<RectTransform*>(transform) : nullptr;
    }
    [[nodiscard]] static const RectTransform* Of(const Transform* transform) {
        return transform && transform->IsRect() ? static_cast<const RectTransform*>(transform) : nullptr;
    }

    // The layout's inputs: written as whole values, each write counted (LayoutChanges),
    // so the layout refresh runs when one changed and not otherwise.
    Tracked<Vector2, LayoutChanges> anchorMin{Vector2(0.5f)};           // fractions of the parent's rectangle
    Tracked<Vector2, LayoutChanges> anchorMax{Vector2(0.5f)};
    Tracked<Vector2, LayoutChanges> pivot{Vector2(0.5f)};               // fractions of this rectangle
    Tracked<Vector2, LayoutChanges> sizeDelta{Vector2(100.0f, 100.0f)}; // size beyond the span of the anchors

    // The pivot's offset from the reference point.
    [[nodiscard]] Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    [[nodiscard]] Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    // The lower-left and upper-right corners relative to the anchors' corners.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Changes sizeDelta so that the rectangle has `size` along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in local space (computed from the sizes up the chain, always current).
    [[nodiscard]] Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in local or world space.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Moves localPosition after a change of the reference point, keeping the
    // anchored position (the layout refresh calls it).
    void RefreshPlacement();
    // The same for every RectTransform above this one, top first, then this one.
    void RefreshPlacementChain();
    // RefreshPlacement and rect for a known parent rectangle (the layout refresh walks
    // down the tree and hands each level its parent's rectangle).
    void RefreshPlacementWithin(const Rect& parentArea);
    [[nodiscard]] Rect RectWithin(Vector2 parentSize) const;

protected:
    void EngineCreated() override;
    // The layout refresh passes over inactive elements: one that becomes active is
    // brought up to date at once.
    void EngineActivationChanged() override;
    void EngineDestroying() override;
    void ParentChanged() override;

private:
    friend class EngineInternals;
    // Copies the anchor model (not the local values), for Instantiate.
    void CopyLayoutFrom(const RectTransform& other);
    [[nodiscard]] Vector2 ParentSize() const;
    [[nodiscard]] Vector2 ReferencePoint() const;
    [[nodiscard]] Vector2 ReferencePointWithin(const Rect& parentArea) const;
    // Moves localPosition by the change of the reference point, keeping the anchored position.
    void ApplyReference(Vector2 fresh);

    Vector2 appliedReference{0.0f};   // the reference point localPosition was last placed against
    // The layout change count when this element and every one above it were last
    // placed together (RefreshPlacementChain).
    uint64_t chainPlacedAt = ~uint64_t{0};
};
