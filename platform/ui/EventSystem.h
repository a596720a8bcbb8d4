#pragma once
// EventSystem: the UI's pointer input. `current` is the event system that became
// active last (null when none is active); without one no UI events are delivered.
// At the frame loop's UI step it reads the pointer once from its source and
// delivers that frame's pointer events (see PointerEvents.h); a press over an
// interactable selectable selects its object, a press elsewhere clears the selection.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiPointer.h"

#include <vector>

class GameObject;

class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    // The UI element selected last (a pressed button), null when none.
    Ref<GameObject> currentSelectedGameObject;
    int pixelDragThreshold = 10;   // pixels a press moves before it becomes a drag

    void SetSelectedGameObject(GameObject* selected);
    // The UI elements under the point across all canvases, front first (see UiRaycast.h).
    [[nodiscard]] static std::vector<UiRaycastHit> RaycastAll(Vector2 screenPoint);
    // The same for the event's position; `results` is cleared first.
    static void RaycastAll(const PointerEventData& eventData, std::vector<UiRaycastHit>& results);
    // The pointer is on the screen and over a UI element that catches it.
    [[nodiscard]] bool IsPointerOverGameObject() const;

    // Where the pointer comes from, for every engine of the process; returns the
    // source it replaces. An empty source delivers no pointer events.
    static UiPointerSource SetPointerSource(UiPointerSource source);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class UiSystem;
    // The frame's pointer events, at the UI step.
    void DeliverPointerEvents();
    void Press();
    void Drag();
    void Release();
    UiRaycastHit FrontHit() const;

    PointerEventData pointer;
    bool isPressed = false;
};
