#pragma once
// ScrollRect: moves its content rectangle inside a viewport when the pointer
// drags over it, on the enabled axes. The normalized position runs from 0 (the
// content's left or bottom edge at the viewport's) to 1 (its right or top edge at
// the viewport's). Released, the content coasts with inertia; Elastic content
// springs back inside the viewport, Clamped content never leaves it. Movement runs
// on unscaled time in LateTick; positions are anchored positions of the content,
// taken as measured in viewport units (the content normally is the viewport's child).

#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"

class RectTransform;

class ScrollRect : public Behaviour, public DragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;       // empty: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;           // seconds to spring back (Elastic)
    bool inertia = true;
    float decelerationRate = 0.135f;   // share of the speed kept after one second
    Vector2 velocity{0.0f};            // content units per second
    Event<Vector2> onValueChanged;     // the normalized position, when the content moved

    [[nodiscard]] Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }
    void StopMovement() { velocity = Vector2(0.0f); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateTick() override;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        [[nodiscard]] Vector2 size() const { return max - min; }
    };
    [[nodiscard]] RectTransform* ViewArea() const;
    // Both in the space of the content's parent.
    [[nodiscard]] Bounds ViewBounds() const;
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by `shift`, must move back to cover the view.
    [[nodiscard]] Vector2 OutOfBounds(Vector2 shift) const;
    void SetNormalizedOnAxis(int axis, float value);
    void SetContentPosition(Vector2 position);

    bool dragging = false;
    Vector2 pointerStart{0.0f};     // in the viewport's space
    Vector2 contentStart{0.0f};     // the content's anchored position at the drag's start
    Vector2 lastPosition{0.0f};     // the content's anchored position at the last LateTick
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr EnumName<ScrollRect::MovementType> values[] = {
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"}, {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"}};
};
