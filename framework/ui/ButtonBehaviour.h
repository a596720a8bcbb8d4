#pragma once
// Base of every button: a click acts only while the input gate and the button
// allow it, and then plays the shared click sound.

#include "framework/components/RectTransformBehaviour.h"

class ViewBehaviour;

class ButtonBehaviour : public RectTransformBehaviour {
public:
    Ref<ViewBehaviour> m_button_view;

    // Bound to the UI button's click in content.
    virtual void OnClick();
    // The button's action; answers whether it acted.
    virtual bool ONCLICK() { return false; }
    virtual void Active();
    virtual void Inactive();
    [[nodiscard]] virtual bool IsAllow() { return true; }
    // Greys every graphic of the button out (without the no-grey marker), or back.
    void Grayscale(bool option = true);
    // The view on the button's object or its active parents, cached once found.
    virtual ViewBehaviour* View();
};

// Closes the view it sits in; all input waits 0.5 s after.
class ButtonClose : public ButtonBehaviour {
public:
    Ref<ViewBehaviour> m_view;
    void OnCreated() override;
    bool ONCLICK() override;
    ViewBehaviour* View() override { return m_view.Get(); }
};
