#pragma once
// The HUD's camp-coin counter: shows a camp-coin balance with grouped digits. It is a
// button that takes clicks and does nothing with them.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ButtonBehaviour.h"

class Text;

class MetaCoinBehaviour : public Published<MetaCoinBehaviour, ButtonBehaviour> {
public:
    void OnCreated() override;
    bool ONCLICK() override { return true; }

    // Shows the stored camp-coin balance on the live counter; nothing without one.
    static void Refresh();
    void Set(int value);

    Ref<Text> m_text;   // the first text among its children unless set
};
