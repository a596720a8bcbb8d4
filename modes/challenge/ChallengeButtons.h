#pragma once
// The buttons between the stage run and the challenge run, and the lock over the
// challenge button before challenges open.
//   ButtonChallengePlay  (challenge view) plays the first challenge scene
//   ButtonChallengeOut   (challenge view) back to the current stage, inside a challenge
//   ButtonModeChange     (HUD) into the current challenge, or back to the stage
//   ChallengeUnlock      the lock overlay, gone once the stage number passes unlockLevel
// "ChallengeAlert" is stored as 1 once the mode-change button was used; its highlight
// is gone from then on.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/ui/ButtonBehaviour.h"
#include "platform/core/Var.h"

class Animation;

class ButtonChallengePlay : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    // Loads the first challenge scene beside the open ones and makes it the stage.
    void funcChallengeSceneLoad(Var wParam, Var lParam);
    // The load's end: the view (and this button) may be gone by then.
    static void funcChallengeSceneLoaded(Var wParam, Var lParam);
};

class ButtonChallengeOut : public ButtonClose {
public:
    bool ONCLICK() override;
};

class ButtonModeChange : public ButtonBehaviour {
public:
    Ref<GameObject> m_highlight;
    Ref<Animation> m_effect;

    void OnBegin() override;
    bool ONCLICK() override;

private:
    void RemoveHighlight();
};

class ChallengeUnlock : public RectTransformBehaviour {
public:
    int unlockLevel = 0;   // the last stage number at which the lock still shows

protected:
    void OnCreated() override;
};
