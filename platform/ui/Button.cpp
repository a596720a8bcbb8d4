/*
 * Lets a pointer click through only while the button is active and interactable; Press itself
 * makes no such check.
 */
#include "platform/ui/Button.h"

#include "platform/content/ComponentRegistry.h"

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Press();
}

void Button::Press() {
    UiOperations::InvokeAll(onClickCalls);
    onClick.Invoke();
}

REGISTER_COMPONENT(Button, Selectable, Field("onClick", &Button::onClickCalls));
