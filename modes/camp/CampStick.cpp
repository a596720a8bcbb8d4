/*
 * Eases a pay marker's fill toward value, frame by frame. Setting value alone gives a gradual
 * change; for an immediate one, SetFill and value must both be set, or Tick pulls the fill back.
 */
#include "modes/camp/CampStick.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

float CampStick::Fill() const {
    const Image* fill = m_fillAmount.Get();
    return fill ? fill->fillAmount() : 0.0f;
}

void CampStick::SetFill(float fill) {
    if (Image* image = m_fillAmount.Get()) image->SetFillAmount(fill);
}

// Each frame closes deltaTime * 10 of the gap: at 0.02 s a fill of 0 heading for 1 goes to 0.2,
// then 0.36. From 0.1 s upward the clamp stops it from overshooting.
void CampStick::Tick() {
    Image* fill = m_fillAmount.Get();
    if (!fill) return;
    const float current = fill->fillAmount();
    if (current == value) return;
    // The easing lands exactly on the target once it is close, so that a settled
    // marker stops changing.
    const float next = current + (value - current) * std::clamp(Time::deltaTime * 10.0f, 0.0f, 1.0f);
    fill->SetFillAmount(std::abs(value - next) < 1e-4f ? value : next);
}

REGISTER_COMPONENT(CampStick, RectTransformBehaviour, FIELD(CampStick, m_image), FIELD(CampStick, m_icon),
                   FIELD(CampStick, m_cost), FIELD(CampStick, m_fillAmount), FIELD(CampStick, value));
