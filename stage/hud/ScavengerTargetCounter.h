#pragma once
// The scavenger levels' counter of live targets over the level's total: a bar of
// the share still alive and a text "live/total", digits grouped by three.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class Image;
class Text;

class ScavengerTargetCounter : public Published<ScavengerTargetCounter, RectTransformBehaviour> {
public:
    Ref<Image> m_fillAmount;
    Ref<Text> m_text;    // set in content, else the first text of its active children
    int nTotals = 0;     // targets at the level's start

    void OnCreated() override;
    void SetTotals(int value) { nTotals = value; }
    void SetTargets(int value);
};
