#pragma once
// Base of the game's screens and pop-ups: remembers when it opened and closes by
// destroying its object. Each view class adds its own static This, ON, OFF, Close and Is.

#include "framework/ui/InterfaceBehaviour.h"

class ViewBehaviour : public InterfaceBehaviour {
public:
    float fSince = 0.0f;   // game time at which the view was created

    void OnCreated() override;
    // Views override it to clear their static instance and undo their effects.
    void OnDestroyed() override {}
    // Destroys the view's own object.
    virtual bool Release();
    // Seconds of game time since the view opened.
    [[nodiscard]] float Since() const;
};
