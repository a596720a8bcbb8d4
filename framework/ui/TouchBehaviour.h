#pragma once
// A play-touch listener. Listeners register at creation (in that order, each once)
// and leave at destruction; the touch pump offers each touch-down, drag and
// touch-up to them in order until one returns true.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/ui/TouchInterface.h"

class TouchBehaviour : public FrameworkBehaviour {
public:
    static inline std::vector<Ref<TouchBehaviour>> Behaviours;
    [[nodiscard]] static const std::vector<Ref<TouchBehaviour>>& GetList() { return Behaviours; }

    void OnCreated() override;
    void OnDestroyed() override;
    virtual bool ONTOUCHDOWN(Vector2 point, const std::shared_ptr<tagTouch>& touch);
    virtual bool ONDRAG(Vector2 point, const std::shared_ptr<tagTouch>& touch);
    virtual bool ONTOUCHUP(Vector2 point, const std::shared_ptr<tagTouch>& touch);
    virtual bool ONWHEEL(float fWheel);
    // True while the UI event system has no selected element.
    [[nodiscard]] virtual bool IsAllow();
};
