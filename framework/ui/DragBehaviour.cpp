/*
 * Uses the enabled state as the dragging state. OnDown takes the pointer's touch slot and enables
 * the component; LateTick then moves the element each frame until the slot is no longer pressed,
 * drops it and disables the component.
 */
#include "framework/ui/DragBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiOperations.h"

void DragBehaviour::OnDown(Object* eventdata) {
    const auto* pointer = dynamic_cast<PointerEventData*>(eventdata);
    if (!pointer || !IsAllow()) return;
    auto slot = TouchInterface::GetTouch(pointer->pointerId, static_cast<int>(pointer->button));
    if (!slot) return;
    touch = std::move(slot);
    Enable(true);
}

bool DragBehaviour::ONDRAG(Vector2) { return false; }

void DragBehaviour::Active() { LibraryBase::Active(&gameObject()); }
void DragBehaviour::Inactive() { LibraryBase::Inactive(&gameObject()); }

void DragBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void DragBehaviour::OnBegin() { Enable(false); }

void DragBehaviour::LateTick() {
    if (!touch || !touch->is_push) {
        touch.reset();
        Enable(false);
        return;
    }
    // A drag disallowed midway only pauses: the slot is kept, so following resumes if IsAllow
    // turns true before the finger lifts.
    if (!IsAllow()) return;
    transform().SetPosition(LibraryBase::ScreenToCanvasPoint(MainUI::Canvas(), touch->position));
    ONDRAG(touch->position);
}

REGISTER_COMPONENT(DragBehaviour, TransformBehaviour);
REGISTER_UI_OPERATION(DragBehaviour, OnDown);
