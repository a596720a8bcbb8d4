/*
 * Extends the swinging pin so that it outlines the figure it passes: each tick turns the pin's
 * position into an index, asks the roulette for that figure and moves the focus on a change.
 */
#include "meta/outcome/FinishRoulettePin2Step.h"

#include "framework/data/LibraryBase.h"
#include "meta/outcome/FinishRouletteHumanoid.h"
#include "meta/outcome/FinishRouletteStep1.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

void FinishRoulettePin2Step::OnCreated() {
    FinishRoulettePin::OnCreated();
    m_roulette = GetComponentInParent<FinishRouletteStep1>(true);
}

int FinishRoulettePin2Step::IndexAt(float x) {
    // Truncated toward zero, as the figures are counted from the bar's left end.
    return static_cast<int>(LibraryBase::Divide(x + 500.0f, 200.0f));
}

void FinishRoulettePin2Step::Tick() {
    FinishRoulettePin::Tick();
    const RectTransform* rect = Transform();
    FinishRouletteStep1* roulette = m_roulette.Get();
    if (!rect || !roulette) return;
    FinishRouletteHumanoid* humanoid = roulette->Get(IndexAt(rect->anchoredPosition().x));
    // Where there is no figure, the previous one keeps its outline.
    if (!humanoid || humanoid == m_humanoid.Get()) return;
    if (FinishRouletteHumanoid* previous = m_humanoid.Get()) previous->Unfocus();
    humanoid->Focus();
    m_humanoid = humanoid;
}

REGISTER_COMPONENT(FinishRoulettePin2Step, FinishRoulettePin);
