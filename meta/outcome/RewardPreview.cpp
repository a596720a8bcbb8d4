#include "meta/outcome/RewardPreview.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
const bool resetThis [[maybe_unused]] = RunReset::Register([] { RewardPreview::This.Reset(); });
}  // namespace

void RewardPreview::OnCreated() {
    RectTransformBehaviour::OnCreated();
    created = true;
    This = this;
    m_image = GetComponent<::Image>();
    m_rawimage = GetComponent<::RawImage>();
    m_text = GetComponentInChildren<Text>(true);
}

void RewardPreview::OnDestroyed() {
    if (This.Raw() == this) This.Reset();
    RectTransformBehaviour::OnDestroyed();
}

Image* RewardPreview::Image() {
    if (!created) OnCreated();
    return m_image.Get();
}

RawImage* RewardPreview::RawImage() {
    if (!created) OnCreated();
    return m_rawimage.Get();
}

bool RewardPreview::IsComplete() { return This && This->fValue >= 1.0f; }

void RewardPreview::SetText(float percent) {
    if (Text* text = m_text.Get()) text->text = std::to_string(static_cast<int>(percent * 100.0f)) + "%";
}

void RewardPreview::Set(float value) {
    fValue = value;
    if (::Image* fill = m_fillAmount.Get()) {
        const float a = FillOf(value);
        fStart = a - 0.12f;
        fEnd = fEnd >= 1.0f ? 1.0f : a;
        fill->SetFillAmount(fStart);
    }
    SetText(value - 0.2f + 0.005f);
    fLerp = 0.0f;
    SetEnabled(true);
}

void RewardPreview::Tick() {
    if (delay > 0.0f) {
        delay -= ::Time::deltaTime;
        return;
    }
    fLerp += ::Time::deltaTime * fSpeed;
    if (fLerp >= 1.0f) {
        if (::Image* fill = m_fillAmount.Get()) fill->SetFillAmount(fEnd);
        SetText(fValue + 0.005f);
        SetEnabled(false);
        return;
    }
    if (::Image* fill = m_fillAmount.Get()) {
        const float f = std::clamp(std::sin(std::pow(fLerp, fPow) * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
        fill->SetFillAmount(fStart + f * (fEnd - fStart));
        SetText(fValue - 0.2f + f * 0.2f);
    }
}

REGISTER_COMPONENT(RewardPreview, RectTransformBehaviour, FIELD(RewardPreview, m_fillAmount),
                   FIELD(RewardPreview, fSpeed), FIELD(RewardPreview, fPow), FIELD(RewardPreview, delay));
