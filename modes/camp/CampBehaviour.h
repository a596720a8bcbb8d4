#pragma once
// The camp scene's controller: sets the HUD up for the camp when the camp starts,
// opens or closes the area locks below it, and plays the reveal of the one area that
// became due since the last visit (a camera flight to the lock, the lock's opening,
// the flight back). The reveal is stored when it starts, so a visit cut short still
// leaves that area open on the next one.

#include "framework/components/SceneInstance.h"
#include "platform/core/Var.h"
#include "platform/scene/Behaviour.h"

#include <string>

class CampAreaLock;
class Text;
class Transform;

class CampBehaviour : public Published<CampBehaviour, Behaviour> {
public:
    Ref<::Transform> m_worldCanvas;   // parent of the structures' pay markers
    Ref<Text> m_level;                // "LEVEL n": the level that follows the camp

    // A camp controller exists (the camp is loaded).
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // The live controller's world canvas; null without one.
    [[nodiscard]] static ::Transform* GetWorldCanvas();
    // The stored key that marks a lock's area as revealed.
    [[nodiscard]] static std::string UnlockKey(const CampAreaLock& lock);

    // The reveal, one step per call; wParam is the lock (anything else is ignored).
    void funcUnlockArea(Var wParam, Var lParam);
    void funcCampAreaUnlock(Var wParam, Var lParam);
    void funcCampAreaUnlock2(Var wParam, Var lParam);
    void funcCampAreaUnlock3(Var wParam, Var lParam);

protected:
    void OnBegin() override;

private:
    void SetUpInterface();
    void SetUpLocks();
};
