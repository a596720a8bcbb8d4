#pragma once
// Button: a selectable that is clicked: a press and a release over it, while it is
// enabled and interactable (its own flag and its canvas groups'). A click runs the
// calls bound in content (content key "onClick", see UiOperations.h), then the
// handlers added to `onClick`; both run whether or not the components they call
// are enabled. Clicks are delivered at the frame loop's UI step, once per click.

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiOperations.h"

#include <vector>

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;
    std::vector<UiCall> onClickCalls;   // bound in content

    void OnPointerClick(PointerEventData& eventData) override;
    // Runs the click now (bound calls, then handlers), whatever the button's state.
    void Press();
};
