/*
 * Scrolls a content rectangle by drag, by coasting or by setting a normalized position. View and
 * content are both measured as boxes in the space of the content's parent, and OutOfBounds
 * compares them to tell how far the content must move back. OnBeginDrag stores the start positions
 * that OnDrag works from, while LateTick moves the released content, measures the drag's speed and
 * reports changes. The velocity gathered during the drag is what carries the content on after
 * OnEndDrag.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycast.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace {

// Moves towards `target` like a critically damped spring taking about `smoothTime`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps omega finite when elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * seconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * seconds;
    speed = (speed - omega * pull) * decay;
    float output = target + (change + pull) * decay;
    // True when the step passed the target, or when there was no distance to go; it then lands
    // exactly on the target and stops instead of swinging around it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

// The growing share of an over-stretch that the drag is allowed.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Grows ever more slowly and stays below viewSize: in a view of 100, a pull of 100 gives about
    // 35.5. The result has the sign of overStretch.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::ViewArea() const {
    if (RectTransform* own = viewport.Get()) return own;
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Bounds bounds;
    const RectTransform* view = ViewArea();
    if (!view || !content) return bounds;
    const Transform* frame = content->parent();
    Vector3 corners[4];
    view->GetWorldCorners(corners);
    bounds.min = Vector2(std::numeric_limits<float>::max());
    // lowest() and not min(), which for a float is the smallest positive number and would spoil
    // boxes on the negative side.
    bounds.max = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        // Without a parent, world space already is the content's space. All four corners are
        // converted because a rotation can make any of them the extreme one.
        const Vector2 point(frame ? frame->InverseTransformPoint(corner) : corner);
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    Bounds bounds;
    if (!content) return bounds;
    // Scale first, then rotation, then position, which brings the local corners into the parent's
    // space, the one ViewBounds uses.
    const glm::mat4 toParent = glm::translate(glm::mat4(1.0f), content->localPosition.get()) *
                               glm::mat4_cast(content->localRotation.get()) * glm::scale(glm::mat4(1.0f), content->localScale.get());
    Vector3 corners[4];
    content->GetLocalCorners(corners);
    bounds.min = Vector2(std::numeric_limits<float>::max());
    bounds.max = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector2 point(toParent * Vector4(corner, 1.0f));
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    return bounds;
}

// The shift lets a caller test a position before moving there; zero tests the present one. With a
// view from 0 to 100, content from 30 to 330 gives -30 and content from -250 to 50 gives 50.
// Disabled axes and Unrestricted movement give 0.
Vector2 ScrollRect::OutOfBounds(Vector2 shift) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds area = ContentBounds();
    const Vector2 min = area.min + shift;
    const Vector2 max = area.max + shift;
    // Content smaller than the view stays at its left and top edges.
    if (horizontal) {
        if (min.x > view.min.x) offset.x = view.min.x - min.x;
        else if (max.x < view.max.x) offset.x = view.max.x - max.x;
    }
    if (vertical) {
        if (max.y < view.max.y) offset.y = view.max.y - max.y;
        else if (min.y > view.min.y) offset.y = view.min.y - min.y;
    }
    return offset;
}

// With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the position is
// 50 / 200 = 0.25. The value is not clamped, so overstretched content reads below 0 or above 1.
Vector2 ScrollRect::normalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds area = ContentBounds();
    Vector2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = area.size()[axis] - view.size()[axis];
        // Nothing is hidden, so there is no range to divide by; the answer is one end or the
        // other.
        if (hidden <= 0.0001f) position[axis] = view.min[axis] > area.min[axis] ? 1.0f : 0.0f;
        else position[axis] = (view.min[axis] - area.min[axis]) / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(0, value.x);
    SetNormalizedOnAxis(1, value.y);
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    if (!content) return;
    const Bounds view = ViewBounds();
    const Bounds area = ContentBounds();
    const float hidden = area.size()[axis] - view.size()[axis];
    // Solves the formula of normalizedPosition for the content's place: in the example there, a
    // value of 0.5 gives 0 - 100 + 50 = -50, which puts the content at -100 to 200.
    const float shift = view.min[axis] - value * hidden - area.min[axis];
    if (std::abs(shift) <= 0.001f) return;
    Vector2 position = content->anchoredPosition();
    position[axis] += shift;
    content->SetAnchoredPosition(position);
    // Otherwise LateTick would coast on from the position just set.
    velocity[axis] = 0.0f;
}

// Callers must have checked content. A disabled axis keeps its present coordinate, whatever the
// drag or the coasting worked out for it.
void ScrollRect::SetContentPosition(Vector2 position) {
    const Vector2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position != now) content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewArea();
    if (eventData.button != PointerButton::Left || !content || !view) return;
    Vector2 local;
    // Measured in the view's space, which stays put while the content moves under the pointer.
    if (!UiRaycast::ScreenPointToLocalPoint(*view, eventData.position, local)) return;
    pointerStart = local;
    contentStart = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewArea();
    if (!dragging || !content || !view) return;
    Vector2 local;
    if (!UiRaycast::ScreenPointToLocalPoint(*view, eventData.position, local)) return;
    // Counted from the start of the drag, not from the last event, so rounding and the rubber
    // resistance do not add up.
    Vector2 position = contentStart + (local - pointerStart);
    // OutOfBounds measures from where the content is now, so the wanted position is passed as a
    // difference to that.
    const Vector2 offset = OutOfBounds(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Bounds bounds = ViewBounds();
        // The position is at the edge by now; this lets it out again by a part of the pull.
        // Dragged 100 past the edge of a 100 wide view, the content shows about 35.5 beyond it.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], bounds.size()[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateTick() {
    if (!content) return;
    const float seconds = Time::unscaledDeltaTime;
    // Without elapsed time nothing moves, and the speed below would divide by zero.
    if (seconds <= 0.0f) return;
    const Vector2 offset = OutOfBounds(Vector2(0.0f));
    if (!dragging && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the loss independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many ticks that took.
                velocity[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        // Coasting may have carried the content past an edge; this brings it back before the
        // position is applied.
        if (movementType == MovementType::Clamped) position += OutOfBounds(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    const Vector2 now = content->anchoredPosition();
    // Must run before lastPosition is updated. Blending smooths out uneven pointer events: a tick
    // of 1/60 s takes about a sixth of the new speed, one of 0.1 s or longer takes all of it.
    if (dragging && inertia) velocity = glm::mix(velocity, (now - lastPosition) / seconds, std::min(1.0f, seconds * 10.0f));
    // Catches moves from every source, including SetNormalizedPosition and code that moves the
    // content directly.
    if (now != lastPosition) {
        lastPosition = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

REGISTER_COMPONENT(ScrollRect, Behaviour, FIELD(ScrollRect, content), FIELD(ScrollRect, viewport),
                   FIELD(ScrollRect, horizontal), FIELD(ScrollRect, vertical), FIELD(ScrollRect, movementType),
                   FIELD(ScrollRect, elasticity), FIELD(ScrollRect, inertia), FIELD(ScrollRect, decelerationRate));
