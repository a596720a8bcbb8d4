#pragma once
// The touch pump: after every frame, while the input gate is open, reads the
// fingers (the mouse buttons on a desktop), keeps one slot per finger and offers
// each touch-down, drag and touch-up to the registered listeners in order.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/ui/TouchInterface.h"

class ProcBehaviour : public FrameworkBehaviour {
public:
    // Makes a fresh table of slots.
    void OnCreated() override;
    void LateTick() override;
    // Polls every current touch.
    void Touch();
    // Polls one mouse button in place of a finger.
    virtual void Touch(int touchIndex);
    void ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>& touch);
    void ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>& touch);
    void ONTOUCHUP(Vector2 point, const std::shared_ptr<tagTouch>& touch);
};
