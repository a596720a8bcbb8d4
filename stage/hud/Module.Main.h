#pragma once
// The HUD's main-menu buttons: settings, the rewarded-video hint, next level, restart
// and shop. Each acts through its ONCLICK alone; the HUD shows and hides them.

#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class StickBehaviour;

namespace Module::Main {

// Opens the settings view.
class ButtonConfig : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};

// Asks for the "X-ray" rewarded video; its reward marks the first live target.
class ButtonHint : public ButtonBehaviour {
public:
    Ref<StickBehaviour> m_circle;   // the circle that follows the marked human; set in content

    bool ONCLICK() override;
    // The video's reward: the circle follows the hips of the first active, living
    // human in registration order; nothing when there is none. Both parameters are ignored.
    void funcReward(Var wParam, Var lParam);
};

// Moves on to the next level without the camp.
class ButtonNextStage : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};

// Restarts the level.
class ButtonRestart : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};

// Opens the shop, and keeps the player at the current shooting position meanwhile.
class ButtonShop : public ButtonBehaviour {
public:
    bool ONCLICK() override;
};

}  // namespace Module::Main
