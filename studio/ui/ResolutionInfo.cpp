/*
 * Chooses placement values by the device's aspect class and writes them onto a transform.
 * AspectClass turns the device checks into an index, which the header's templates use to pick a
 * set, and ApplyTo writes that set. Zero means "not set" throughout, so a position or inset of
 * exactly 0 can't be requested this way.
 */
#include "studio/ui/ResolutionInfo.h"

#include "platform/ui/RectTransform.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/RectTransformExtensions.h"

namespace {

// The non-zero parts of `value` replace those of `current`.
Vector2 Overlay(Vector2 current, Vector2 value) {
    // Works on each component alone: current (10, 20) with value (0, 5) gives (10, 5).
    return {value.x != 0.0f ? value.x : current.x, value.y != 0.0f ? value.y : current.y};
}

bool Any(Vector2 value) { return value.x != 0.0f || value.y != 0.0f; }

}  // namespace

void ResolutionInfo::Describe(RecordFields<ResolutionInfo>& fields) {
    fields.Add("Pos", &ResolutionInfo::Pos)
        .Add("Scale", &ResolutionInfo::Scale)
        .Add("Size", &ResolutionInfo::Size)
        .Add("OffsetHorizontal", &ResolutionInfo::OffsetHorizontal)
        .Add("OffsetVertical", &ResolutionInfo::OffsetVertical);
}

int ResolutionInfo::AspectClass() {
    // The first check that holds wins, so the order decides if several do.
    if (DeviceManager::StandardScreen()) return 0;
    if (DeviceManager::GalaxyScreen()) return 1;
    if (DeviceManager::GalaxyTabScreen()) return 2;
    if (DeviceManager::IpadScreen()) return 3;
    return -1;
}

void ResolutionInfo::ApplyTo(Transform& target) const {
    RectTransform* rect = RectTransform::Of(&target);
    if (Any(Pos)) {
        if (rect) {
            rect->SetAnchoredPosition(Overlay(rect->anchoredPosition(), Pos));
        } else {
            const Vector3 current = target.localPosition;
            const Vector2 moved = Overlay(Vector2(current.x, current.y), Pos);
            // A plain object that is moved also gets z = 0; with no position set, its z stays.
            target.localPosition = Vector3(moved.x, moved.y, 0.0f);
        }
    }
    if (Scale != 0.0f) target.localScale = Vector3(Scale);
    if (!rect) return;
    if (Any(Size)) rect->sizeDelta = Overlay(rect->sizeDelta, Size);
    // An inset moves one edge and so changes the extent; applied last, it has the final say over
    // Pos and Size.
    if (OffsetHorizontal.x != 0.0f) RectTransformExtensions::Left(rect, OffsetHorizontal.x);
    if (OffsetHorizontal.y != 0.0f) RectTransformExtensions::Right(rect, OffsetHorizontal.y);
    if (OffsetVertical.x != 0.0f) RectTransformExtensions::Top(rect, OffsetVertical.x);
    if (OffsetVertical.y != 0.0f) RectTransformExtensions::Bottom(rect, OffsetVertical.y);
}
