#pragma once
// The HUD's counter of live targets.

#include "framework/components/RectTransformBehaviour.h"

class Text;

class TargetCounter : public RectTransformBehaviour {
public:
    static inline Ref<TargetCounter> This;
    Ref<Text> m_text;

    // Shows the number of live targets, when a counter exists.
    static void OnHit();

    void OnCreated() override;
    void OnDestroyed() override;
};
