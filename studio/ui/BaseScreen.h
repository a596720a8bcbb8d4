#pragma once
// The studio library's abstract screen: shown and hidden by switching its object,
// with optional callbacks after each.

#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

#include <functional>

class BaseScreen : public Behaviour {
public:
    std::function<void()> ShowAction;
    std::function<void()> HideAction;

    virtual void Init() = 0;
    // Activates the screen's object, then runs ShowAction.
    virtual void Show();
    // Deactivates the screen's object, then runs HideAction.
    virtual void Hide();
    virtual void OnClickBackButton() = 0;

protected:
    // Adds a click handler that calls the screen's operation while the screen lives.
    template <class S>
    static void WireButton(const Ref<Button>& button, S& screen, void (S::*click)()) {
        if (!button) return;
        const Ref<S> self(&screen);
        button->onClick.Add([self, click] {
            if (self) (self.Get()->*click)();
        });
    }
};
