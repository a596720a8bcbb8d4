/*
 * Works out a control's state from its interactable flags, the press and the event system's
 * selection, and writes the matching tint to the target graphic. The pointer and activation
 * handlers update the press flag and then call ApplyState, so the flag must be set first. LateTick
 * repeats this, because the flags, the groups and the selection can change without a call here.
 */
#include "platform/ui/Selectable.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {
// Alpha is scaled too: a multiplier of 0.5 turns the default disabled alpha of 0.502 into 0.251.
Color Times(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}
}  // namespace

void ColorBlock::Describe(RecordFields<ColorBlock>& fields) {
    fields.Add("normalColor", &ColorBlock::normalColor)
        .Add("highlightedColor", &ColorBlock::highlightedColor)
        .Add("pressedColor", &ColorBlock::pressedColor)
        .Add("selectedColor", &ColorBlock::selectedColor)
        .Add("disabledColor", &ColorBlock::disabledColor)
        .Add("colorMultiplier", &ColorBlock::colorMultiplier)
        .Add("fadeDuration", &ColorBlock::fadeDuration);
}

bool Selectable::IsInteractable() const { return interactable && groups.StateAt(gameObject()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a disabled control shows as disabled even while pressed, and a
    // press hides the selection. Highlighted is never answered here.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    const EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject == &gameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    isPointerDown = true;
    Select();
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a control disabled during a press does not stay
    // pressed.
    isPointerDown = false;
    ApplyState();
}

void Selectable::OnCreated() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnActivated() { ApplyState(); }

void Selectable::OnDeactivated() {
    // The release may not arrive while inactive; a press kept here would show again on activation.
    isPointerDown = false;
    ApplyState();
}

void Selectable::LateTick() { ApplyState(); }

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    // Other transitions leave the graphic's stateTint as it was.
    if (!graphic || transition != Transition::ColorTint) return;
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; break;
    case SelectionState::Pressed: tint = colors.pressedColor; break;
    case SelectionState::Selected: tint = colors.selectedColor; break;
    case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    // An inactive or disabled component gives plain white instead of the last state's colour.
    graphic->stateTint = isActiveAndEnabled() ? Times(tint, colors.colorMultiplier) : Color{1.0f, 1.0f, 1.0f, 1.0f};
}

REGISTER_COMPONENT(Selectable, Behaviour, FIELD(Selectable, interactable), FIELD(Selectable, transition),
                   FIELD(Selectable, colors), FIELD(Selectable, targetGraphic));
