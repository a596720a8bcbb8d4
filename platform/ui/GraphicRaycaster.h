#pragma once
// GraphicRaycaster: the pointer ray cast of one canvas, for code that asks a
// canvas on its own what lies under a screen point. Disabled on a root canvas, it
// keeps that canvas out of the event system's casts (see UiRaycast.h).

#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

class Canvas;

class GraphicRaycaster : public Behaviour {
public:
    // The canvas of this object; null when it has none.
    [[nodiscard]] Canvas* canvas() const;
    // Appends the elements of this canvas under the event's position, front first.
    void Raycast(const PointerEventData& eventData, std::vector<UiRaycastHit>& results) const;
};
