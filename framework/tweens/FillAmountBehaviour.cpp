/*
 * Passes a fill value on to an image, which is looked up at creation only when none is assigned,
 * so an assigned image is kept.
 */
#include "framework/tweens/FillAmountBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"

void FillAmountBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    if (!m_fillAmount) m_fillAmount = GetComponentInChildren<Image>();
}

void FillAmountBehaviour::Set(float value) {
    if (m_fillAmount) m_fillAmount->SetFillAmount(value);
}

REGISTER_COMPONENT(FillAmountBehaviour, RectTransformBehaviour, FIELD(FillAmountBehaviour, m_fillAmount));
