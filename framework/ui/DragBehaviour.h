#pragma once
// Makes a UI element follow a pressed finger after a UI pointer-down event (bound
// in content to OnDown), until the finger lifts.

#include "framework/components/TransformBehaviour.h"
#include "framework/ui/TouchInterface.h"

class DragBehaviour : public TransformBehaviour {
public:
    // Bound to a pointer-down event: takes that pointer's slot while IsAllow and starts following.
    void OnDown(Object* eventdata);
    virtual bool ONDRAG(Vector2 point);
    virtual bool IsAllow() { return dragable; }
    void SetDragable(bool value) { dragable = value; }
    [[nodiscard]] bool IsTouch() const { return touch && touch->is_push; }
    void Active();
    void Inactive();
    void Enable(bool enable = true);

protected:
    DragBehaviour() = default;
    void OnBegin() override;
    void LateTick() override;
    std::shared_ptr<tagTouch> touch;

private:
    bool dragable = true;
};
