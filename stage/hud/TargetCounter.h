#pragma once
// The HUD's counter of live targets.

#include "framework/components/SceneInstance.h"
#include "platform/scene/Behaviour.h"

class Text;

class TargetCounter : public Published<TargetCounter, Behaviour> {
public:
    Ref<Text> m_value;

    // Shows the number of live targets, when a counter exists.
    static void OnHit();

protected:
    void OnBegin() override { OnHit(); }
};
