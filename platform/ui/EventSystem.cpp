/*
 * Turns the polled pointer state into press, drag, release and click calls on handlers found by
 * walking up from the front UI hit. DeliverPointerEvents drives Press, Drag and Release in that
 * order, and they share `pointer` and isPressed: Press records which objects are pressed and may
 * be dragged, Drag can take the press away from the first, and Release decides on the click and
 * clears both. The active system and the pointer source are shared by all event systems.
 */
#include "platform/ui/EventSystem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiSystem.h"

#include <utility>

namespace {

Ref<EventSystem> active;
const bool reset = RunReset::Register([] { active.Reset(); });

// A static inside the function is built at first use, so a source can be set even while other
// files' globals are still being initialised.
UiPointerSource& PointerSource() {
    static UiPointerSource source;
    return source;
}

constexpr float doubleClickSeconds = 0.3f;

// A component that is not a Behaviour has no enabled flag to ask, so being alive is enough.
bool Receives(const Component& component) {
    if (!component.IsAlive()) return false;
    const auto* behaviour = component.As<Behaviour>();
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->template As<Handler>() && Receives(*component)) return true;
    return false;
}

// The first object from `start` upwards with an enabled handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent())
        if (HasHandler<Handler>(at->gameObject())) return &at->gameObject();
    return nullptr;
}

// Calls every enabled handler of the object; handlers may end one another.
template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    if (!object || !object->IsAlive()) return;
    // The receivers are gathered before the first call because a handler may change the component
    // list. Each is checked again just before its own call, so one that an earlier handler
    // disabled is skipped.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->Components())
        if (component->template As<Handler>()) receivers.emplace_back(component.get());
    for (const Ref<Component>& receiver : receivers)
        if (receiver && Receives(*receiver)) call(*receiver->template As<Handler>());
}

GameObject* FindSelectableObject(GameObject* start) {
    for (Transform* at = start ? &start->transform() : nullptr; at; at = at->parent())
        if (const Selectable* selectable = at->gameObject().GetComponent<Selectable>(); selectable && Receives(*selectable))
            return &at->gameObject();
    return nullptr;
}

}  // namespace

PointerEventData::PointerEventData(EventSystem* owner) : eventSystem(owner) {}

EventSystem* EventSystem::current() { return active.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* selected) { currentSelectedGameObject = selected; }

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<UiRaycastHit> hits;
    UiRaycast::AllHits(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<UiRaycastHit>& results) {
    results.clear();
    UiRaycast::AllHits(eventData.position, results);
}

bool EventSystem::IsPointerOverGameObject() const {
    const UiPointerSource& source = PointerSource();
    if (!source) return false;
    const UiPointerState state = source();
    // Casts at the source's position now, not at the one kept from the last UI step.
    return state.hasPosition && !RaycastAll(state.position).empty();
}

UiPointerSource EventSystem::SetPointerSource(UiPointerSource source) {
    return std::exchange(PointerSource(), std::move(source));
}

void EventSystem::DeliverPointerEvents() {
    const UiPointerSource& source = PointerSource();
    if (!source || !isActiveAndEnabled()) return;
    const UiPointerState state = source();
    const Vector2 previous = pointer.position;
    // Without a position, press or release the last position stays, so the delta is zero rather
    // than a jump.
    if (state.hasPosition || state.wentDown || state.wentUp) pointer.position = state.position;
    pointer.delta = pointer.position - previous;
    pointer.pointerId = state.pointerId;
    if (state.wentDown) {
        // A new press while one is still open ends the old one first, so its handlers get their
        // pointer-up before `pointer` is overwritten.
        if (isPressed) Release();
        Press();
    }
    if (isPressed && state.isHeld && !state.wentUp) Drag();
    // Also ends a press whose release was never reported. A press and release within one frame run
    // Press and then this, without Drag, so a quick tap can still click.
    if (isPressed && (state.wentUp || !state.isHeld)) Release();
}

UiRaycastHit EventSystem::FrontHit() const {
    const std::vector<UiRaycastHit> hits = RaycastAll(pointer.position);
    return hits.empty() ? UiRaycastHit{} : hits.front();
}

void EventSystem::Press() {
    isPressed = true;
    pointer.pressPosition = pointer.position;
    pointer.delta = Vector2(0.0f);
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.pointerCurrentRaycast = FrontHit();
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();

    // Done before the handlers run, so that a selection made in OnPointerDown is not cleared
    // again. A press inside the selected object leaves it selected.
    if (FindSelectableObject(over) != currentSelectedGameObject.Get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = FindHandlerObject<PointerDownHandler>(over);
    pointer.pointerPress = pressed;
    pointer.pointerDrag = FindHandlerObject<DragHandler>(over);
    if (pressed) Send<PointerDownHandler>(pressed, [this](PointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    else pointer.pointerPress = FindHandlerObject<PointerClickHandler>(over);
}

void EventSystem::Drag() {
    GameObject* dragged = pointer.pointerDrag.Get();
    if (!dragged) return;
    if (!pointer.dragging) {
        // Measured from the press position, not per frame: with a threshold of 10, an offset of
        // (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag.
        if (glm::length(pointer.position - pointer.pressPosition) < static_cast<float>(pixelDragThreshold)) return;
        pointer.dragging = true;
        Send<DragHandler>(dragged, [this](DragHandler& handler) { handler.OnBeginDrag(pointer); });
        // When another object takes the drag, such as an area around a button, the pressed one
        // gets its pointer-up now and loses the click. If both are the same object, the click
        // stays possible after the drag.
        if (GameObject* pressed = pointer.pointerPress.Get(); pressed != dragged) {
            Send<PointerUpHandler>(pressed, [this](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
            pointer.eligibleForClick = false;
            pointer.pointerPress.Reset();
        }
    }
    // Read again from the reference, as OnBeginDrag may have ended the object. Press zeroes the
    // delta, so OnDrag is not sent in the frame of the press.
    if (pointer.delta != Vector2(0.0f))
        Send<DragHandler>(pointer.pointerDrag.Get(), [this](DragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::Release() {
    isPressed = false;
    pointer.pointerCurrentRaycast = FrontHit();
    GameObject* pressed = pointer.pointerPress.Get();
    Send<PointerUpHandler>(pressed, [this](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    GameObject* clicked = FindHandlerObject<PointerClickHandler>(pointer.pointerCurrentRaycast.gameObject.Get());
    // A click needs the release to lead up to the same object as the press, so sliding off a
    // button before letting go gives none.
    if (pressed && pressed == clicked && pointer.eligibleForClick) {
        const float now = Time::unscaledTime;
        // Each click is timed from the one before: clicks at 5.0, 5.2 and 5.6 seconds after a long
        // pause count 1, 2 and 1, since the last gap of 0.4 is too long.
        pointer.clickCount = now - pointer.clickTime < doubleClickSeconds ? pointer.clickCount + 1 : 1;
        pointer.clickTime = now;
        Send<PointerClickHandler>(pressed, [this](PointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    }
    // Sent after pointer-up and click, so those handlers still see `dragging` set.
    if (pointer.dragging)
        Send<DragHandler>(pointer.pointerDrag.Get(), [this](DragHandler& handler) { handler.OnEndDrag(pointer); });
    pointer.pointerPress.Reset();
    pointer.pointerDrag.Reset();
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

void EventSystem::OnActivated() {
    UiSystem::Install();
    pointer.eventSystem = this;
    active = this;
}

void EventSystem::OnDeactivated() {
    // A system activated later stays current when this one ends. When this one is current, none
    // takes its place until another is activated.
    if (active.Raw() == this) active.Reset();
    // The open press is dropped without pointer-up or end-drag calls; a pointer still held needs a
    // new press to be followed again.
    isPressed = false;
    pointer.pointerPress.Reset();
    pointer.pointerDrag.Reset();
    pointer.dragging = false;
}

REGISTER_COMPONENT(EventSystem, Behaviour, FIELD(EventSystem, pixelDragThreshold));
