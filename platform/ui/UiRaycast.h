#pragma once
// Pointer ray casts against the UI: which graphics lie under a screen point, and
// where a screen point falls on a rectangle.
//
// On screen-space canvases (overlay, and camera mode, where the canvas fills its
// camera's view) a screen point maps straight to a canvas point, and an element is
// under it when its rectangle, seen along the canvas's axis, covers that point. On
// world-space canvases the ray from the canvas's camera (else the main camera)
// meets each rectangle's plane. A graphic is hit when it is enabled on an active
// object, is a raycast target, no canvas group above it stops ray casts, and every
// Mask or RectMask2D above it covers the point too.
//
// Order, front first: overlay canvases before the others; among the others, the
// higher camera depth first; then the higher sorting order; then the canvas that
// became active later. Within a canvas, the reverse of the draw order (later
// siblings and children first). A root canvas with a GraphicRaycaster that is
// disabled takes no part in the event system's casts.

#include "platform/core/Math.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

class Canvas;
class RectTransform;

namespace UiRaycast {
// The elements of the canvas (a root canvas or a nested one) under the point,
// front first, appended to `hits`.
void CanvasHits(const Canvas& canvas, Vector2 screenPoint, std::vector<UiRaycastHit>& hits);
// The same over every root canvas that takes part, front first.
void AllHits(Vector2 screenPoint, std::vector<UiRaycastHit>& hits);
// The active root canvases that take part, front first.
std::vector<Canvas*> CanvasesFrontFirst();
// The point of the rectangle's plane under the screen point, in its local space;
// false when the rectangle is on no canvas or its plane is not under the point.
bool ScreenPointToLocalPoint(const RectTransform& area, Vector2 screenPoint, Vector2& local);
}  // namespace UiRaycast
