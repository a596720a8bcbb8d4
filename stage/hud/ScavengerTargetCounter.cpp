/*
 * Shows a count against a total as a bar and a text. SetTotals just stores the total and redraws
 * nothing, so it has to come before the SetTargets call that should show it.
 */
#include "stage/hud/ScavengerTargetCounter.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ScavengerTargetCounter::OnCreated() {
    Published::OnCreated();
    if (!m_text) m_text = GetComponentInChildren<Text>();
}

void ScavengerTargetCounter::SetTargets(int value) {
    // With a total of 20 and a value of 5, the bar is a quarter full and the text reads "5/20".
    if (Image* bar = m_fillAmount.Get())
        bar->SetFillAmount(LibraryBase::Divide(static_cast<float>(value), static_cast<float>(nTotals)));
    if (Text* text = m_text.Get()) text->text = LibraryBase::NumberFormat(value) + "/" + LibraryBase::NumberFormat(nTotals);
}

REGISTER_COMPONENT(ScavengerTargetCounter, RectTransformBehaviour, FIELD(ScavengerTargetCounter, m_fillAmount),
                   FIELD(ScavengerTargetCounter, m_text));
