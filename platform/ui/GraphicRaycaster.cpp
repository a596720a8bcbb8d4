/*
 * Casts a pointer position against the canvas on the same object, leaving the hit search to
 * UiRaycast.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRaycast.h"

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<UiRaycastHit>& results) const {
    const Canvas* own = canvas();
    // Without an active, enabled canvas, `results` stays as it was.
    if (!own || !own->isActiveAndEnabled()) return;
    UiRaycast::CanvasHits(*own, eventData.position, results);
}

REGISTER_COMPONENT(GraphicRaycaster, Behaviour);
