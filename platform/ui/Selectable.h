#pragma once
// Selectable: the base of the UI controls the pointer presses (Button). A press on
// an interactable selectable makes its object the event system's selected object;
// a press anywhere else clears the selection. With a colour tint the target
// graphic shows the control's state (normal, pressed, selected, disabled).

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"

class Graphic;
template <class R>
struct RecordFields;

// The tints of the states, multiplied by colorMultiplier.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;   // seconds; headless the tint changes at once

    static void Describe(RecordFields<ColorBlock>& fields);
};

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;   // empty: the graphic on the same object, found at creation

    // Its own flag and that of every canvas group above it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void LateTick() override;

private:
    void ApplyState();
    bool isPointerDown = false;
    mutable CanvasGroupChain groups;   // asked every frame by the tint
};

template <>
struct EnumNames<Selectable::Transition> {
    static constexpr EnumName<Selectable::Transition> values[] = {
        {Selectable::Transition::None, "None"}, {Selectable::Transition::ColorTint, "ColorTint"},
        {Selectable::Transition::SpriteSwap, "SpriteSwap"}, {Selectable::Transition::Animation, "Animation"}};
};
