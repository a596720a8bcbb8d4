#pragma once
// What the UI's pointer events carry, and the handler interfaces a component
// implements to receive them. The event system sends each event to the first
// object, from the one under the pointer upwards, that has an enabled component
// implementing the handler, and to every such component of that object.
//
// A press (down) goes to the object under the pointer; the release (up) goes to
// the object that took the press; a click follows the release when the pointer is
// released over the same object and no drag took the press away. Events arrive
// once per frame at the frame loop's UI step, in the order down, drag, up, click.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Canvas;
class EventSystem;
class GameObject;
class Graphic;

// One UI element under a screen point.
struct UiRaycastHit {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;            // the root canvas the element belongs to
    float distance = 0.0f;         // from the camera; 0 on overlay canvases
    int depth = 0;                 // draw index within its canvas: higher is drawn later, in front
    int sortingOrder = 0;          // the canvas's
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    [[nodiscard]] bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr);

    Ref<EventSystem> eventSystem;
    int pointerId = -1;                    // -1 the mouse, else the finger
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};                // screen pixels from the bottom left
    Vector2 delta{0.0f};                   // movement since the last frame
    Vector2 pressPosition{0.0f};
    UiRaycastHit pointerCurrentRaycast;    // the front-most element under the pointer
    UiRaycastHit pointerPressRaycast;      // the same, at the press
    Ref<GameObject> pointerPress;          // the object that took the press
    Ref<GameObject> pointerDrag;           // the object that takes the drag
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0.0f;                // unscaled time of the last click
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// A drag starts once the pointer has moved the event system's drag threshold from
// the press; a drag taken by another object than the pressed one cancels the
// press (that object gets its up, and no click follows).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
