#include "stage/hud/TargetCounter.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/ui/Text.h"
#include "stage/targets/TargetBehaviour.h"

#include <string>

namespace {
const bool reset = RunReset::Register([] { TargetCounter::This.Reset(); });
}

void TargetCounter::OnHit() {
    TargetCounter* counter = This.Get();
    if (!counter) return;
    if (Text* text = counter->m_text.Get()) text->text = std::to_string(TargetBehaviour::GetLifeTargets());
}

void TargetCounter::OnCreated() {
    This = this;
    RectTransformBehaviour::OnCreated();
    if (!m_text) m_text = GetComponentInChildren<Text>();
}

void TargetCounter::OnDestroyed() {
    if (This.Raw() == this) This.Reset();
}

REGISTER_COMPONENT(TargetCounter, RectTransformBehaviour);
