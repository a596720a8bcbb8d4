#pragma once
// The HUD caption that names the level being played, "LEVEL " and the stage number
// counted with the catalogue's wrap; written each time the caption shows.

#include "stage/hud/TextBehaviour.h"

class StageLevel : public TextBehaviour {
protected:
    void OnActivated() override;
};
