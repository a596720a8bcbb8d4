#pragma once
// The starter template's play screen: shown while a round is played.

#include "studio/ui/BaseScreen.h"

class PlayScreen : public BaseScreen {
public:
    void Init() override {}
    // Activates the screen (no ShowAction).
    void Show() override;
    void OnClickBackButton() override {}
};
