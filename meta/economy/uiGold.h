#pragma once
// The HUD's gold counter: shows the stored balance with grouped digits, is the place
// flying coins aim at, and can slide out of view.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

class Text;
class TranslateBehaviour;

class uiGold : public Published<uiGold, RectTransformBehaviour> {
public:
    void OnCreated() override;

    // Shows the stored balance on the live counter; nothing without one.
    static void Refresh();
    void Set(int value);
    [[nodiscard]] Text* Value() { return m_value.Get(); }
    // The text's rectangle, whose world position flying coins aim at.
    [[nodiscard]] RectTransform* GetTextTransform() { return textTransform.Get(); }
    // Back to the anchored position the counter started at.
    void DefaultPosition();
    [[nodiscard]] TranslateBehaviour* Translate() { return m_translatebehaviour.Get(); }
    // Message-queue form: slides the counter 500 units right of its start in 0.35 s.
    void funSlideout(Var wParam, Var lParam);

    Ref<Text> m_value;                 // the first text among its children unless set
    Ref<RectTransform> textTransform;  // that text's rectangle unless set
    Ref<TranslateBehaviour> m_translatebehaviour;   // anchored position tween among its children unless set
    Vector3 vDefault{0.0f};            // the anchored position it starts at (z 0)

protected:
    void OnBegin() override;
};
