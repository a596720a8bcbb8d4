#pragma once
// The HUD's camp-coin counter. Its fly-in comes with the wallets.

#include "framework/ui/ButtonBehaviour.h"

class Text;

class MetaCoinBehaviour : public ButtonBehaviour {
public:
    Ref<Text> m_value;   // the balance text, the first among its children

    void OnCreated() override;
    bool ONCLICK() override { return true; }
    // Shows a balance, digits grouped by three.
    void Set(int value);
};
