/*
 * Turns polled input into touch-down, drag and touch-up offers. LateTick picks the mouse or the
 * finger path, and both look up a slot in the shared TouchInterface table, write its push state
 * and position, then call the matching ON method. Those methods keep the slot's point, start and
 * length up to date and pass the event down the listener list. OnCreated has to fill the table
 * first: until then each lookup gives null and the input is skipped.
 */
#include "framework/ui/ProcBehaviour.h"

#include "framework/components/UserInterface.h"
#include "framework/ui/Platform.h"
#include "framework/ui/TouchBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace {

// The listeners are copied: one that takes a touch may create or end others.
template <class Offer>
void OfferInOrder(Offer&& offer) {
    // The first listener that answers true ends the offer, so list order decides who gets a touch;
    // empty references are passed over.
    const auto listeners = TouchBehaviour::Behaviours;
    for (const Ref<TouchBehaviour>& listener : listeners)
        if (listener && offer(*listener)) return;
}

}  // namespace

void ProcBehaviour::OnCreated() {
    FrameworkBehaviour::OnCreated();
    // Clearing first keeps the table at exactly `count` slots when the set-up runs again. Code
    // still holding an old slot keeps it alive, but the pump no longer updates it.
    TouchInterface::touch.clear();
    for (int i = 0; i < TouchInterface::count; ++i) TouchInterface::touch.push_back(std::make_shared<tagTouch>());
}

void ProcBehaviour::LateTick() {
    if (!UserInterface::Is()) return;
    if (Platform::IsDesktop()) {
        Touch(0);
        Touch(1);
        Touch(2);
    } else {
        Touch();
    }
}

void ProcBehaviour::Touch() {
    for (const ::Touch& finger : Input::touches()) {
        // The finger id is the slot number, so a finger with id 10 or more finds no slot and is
        // ignored.
        const auto slot = TouchInterface::GetTouch(finger.fingerId);
        if (!slot) continue;
        switch (finger.phase) {
        case TouchPhase::Began:
            slot->is_push = true;
            slot->position = finger.position;
            ONTOUCHDOWN(slot->position, slot);
            break;
        case TouchPhase::Moved:
            slot->position = finger.position;
            ONDRAG(slot->position, slot);
            break;
        case TouchPhase::Ended:
            // An end counts as a touch-up only when this slot has a recorded push; otherwise it is
            // just logged and listeners hear nothing.
            if (slot->is_push) {
                slot->is_push = false;
                slot->position = finger.position;
                ONTOUCHUP(slot->position, slot);
            } else {
                Log::Info("%s", slot->ToString().c_str());
            }
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
        }
    }
}

void ProcBehaviour::Touch(int touchIndex) {
    const auto slot = TouchInterface::GetTouch(touchIndex);
    if (!slot) return;
    const Vector2 mouse(Input::mousePosition());
    // The tests below run in order within one frame. On the press frame the button also counts as
    // held, but ONTOUCHDOWN has just set the slot's point to the same position, so ONDRAG sees a
    // zero step and returns.
    if (Input::GetMouseButtonDown(touchIndex)) {
        slot->is_push = true;
        slot->position = mouse;
        ONTOUCHDOWN(slot->position, slot);
    }
    if (Input::GetMouseButton(touchIndex)) {
        slot->position = mouse;
        ONDRAG(slot->position, slot);
    }
    if (Input::GetMouseButtonUp(touchIndex)) {
        slot->is_push = false;
        slot->position = mouse;
        ONTOUCHUP(slot->position, slot);
    } else if (slot->is_push && !Input::GetMouseButton(touchIndex)) {
        // The release was missed (the gate was closed): report it now.
        slot->is_push = false;
        ONTOUCHUP(mouse, slot);
    }
}

void ProcBehaviour::ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>& touch) {
    if (!touch) return;
    // Reset has to come before the new values, which listeners read from the slot during the
    // offer.
    touch->Reset();
    touch->point = point;
    touch->start = point;
    touch->length = 0.0f;
    OfferInOrder([&](TouchBehaviour& listener) { return listener.ONTOUCHDOWN(point, touch); });
}

void ProcBehaviour::ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>& touch) {
    if (!touch) return;
    const Vector2 step = point - touch->point;
    // Steps shorter than 0.00001 are dropped without moving touch->point, so very slow movement
    // adds up against the old point until it is large enough to report.
    if (glm::dot(step, step) < 1e-10f) return;
    // A point of exactly (0, 0) is taken as no earlier position, so the jump away from it adds no
    // length. Otherwise a move from (100, 100) to (103, 104) adds 5.
    if (touch->point != Vector2(0.0f)) touch->length += glm::length(step);
    OfferInOrder([&](TouchBehaviour& listener) { return listener.ONDRAG(point, touch); });
    // Updated only after the offer, so during ONDRAG a listener can still get the step as point -
    // touch->point.
    touch->point = point;
}

void ProcBehaviour::ONTOUCHUP(Vector2 point, const std::shared_ptr<tagTouch>& touch) {
    if (!touch) return;
    // The last leg is added before the offer, so listeners see the full path length; the slot is
    // reset only after they have read it.
    if (touch->point != Vector2(0.0f)) touch->length += glm::length(point - touch->point);
    OfferInOrder([&](TouchBehaviour& listener) { return listener.ONTOUCHUP(point, touch); });
    touch->Reset();
}

REGISTER_COMPONENT(ProcBehaviour, FrameworkBehaviour);
