/*
 * Feeds Input from the attached sources and gives the UI a pointer read back from Input. Each
 * frame ReadInput copies every source's events behind those still in `waiting`, then applies from
 * the front until Input refuses one. The constructor joins the engine and swaps in
 * PointerFromInput; the destructor undoes both.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace {

// The UI's pointer: the mouse where one is attached, else the first finger.
UiPointerState PointerFromInput() {
    UiPointerState state;
    if (Input::mousePresent()) {
        state.hasPosition = true;
        state.position = Vector2(Input::mousePosition());
        state.wentDown = Input::GetMouseButtonDown(0);
        state.isHeld = Input::GetMouseButton(0);
        state.wentUp = Input::GetMouseButtonUp(0);
        state.pointerId = -1;
        return state;
    }
    if (Input::touchCount() == 0) return state;
    const Touch finger = Input::GetTouch(0);
    state.hasPosition = true;
    state.position = finger.position;
    state.wentDown = finger.phase == TouchPhase::Began;
    state.wentUp = finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Canceled;
    state.isHeld = !state.wentUp;
    state.pointerId = finger.fingerId;
    return state;
}

}  // namespace

InputSystem::InputSystem(Engine& running) : engine(&running) {
    engine->AddSystem(*this);
    previousPointer = EventSystem::SetPointerSource(&PointerFromInput);
}

InputSystem::~InputSystem() {
    EventSystem::SetPointerSource(previousPointer);
    // An engine that is no longer the current one is only compared by address, never followed,
    // since it may already be gone.
    if (Engine::Exists() && &Engine::Current() == engine) engine->RemoveSystem(*this);
}

void InputSystem::Attach(InputSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

void InputSystem::Detach(InputSource& source) { std::erase(sources, &source); }

void InputSystem::ReadInput() {
    bool hasMouse = false;
    for (InputSource* source : sources) {
        collected.clear();
        source->Collect(collected);
        waiting.insert(waiting.end(), collected.begin(), collected.end());
        hasMouse = hasMouse || source->HasMouse();
    }
    // Last frame's flags must clear before any event is applied. With a down and an up of one key
    // queued, the down is applied now, the up is refused, and it stays at the front with
    // everything behind it.
    Input::BeginFrame(hasMouse);
    while (!waiting.empty() && Input::Apply(waiting.front())) waiting.pop_front();
}
