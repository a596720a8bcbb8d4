#include "framework/messages/CTime.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

#include <algorithm>
#include <cmath>

bool CTime::IsListed(const Var& instance) const {
    return std::any_of(Instances.begin(), Instances.end(), [&](const Var& listed) { return listed == instance; });
}

void CTime::ON(Var instance, float value, float time) {
    if (instance == nullptr || IsListed(instance)) return;
    Instances.push_back(instance);
    if (time <= 0.0f) {
        // An ease of no length (or negative) would never finish: the value applies at once.
        Set(value);
        return;
    }
    fStart = Get();
    fEnd = value;
    fLerp = 0.0f;
    fSpeed = 1.0f / time;
    Enable(true);
}

void CTime::OFF(Var instance) {
    if (instance == nullptr) return;
    std::erase_if(Instances, [&](const Var& listed) { return listed == instance; });
    if (!Instances.empty()) return;
    fStart = Get();
    fEnd = 1.0f;
    fLerp = 0.0f;
    Enable(true);
}

void CTime::funcOFF(Var wParam, Var) {
    if (wParam != nullptr) OFF(wParam);
}

void CTime::Set(float value) { ::Time::timeScale = value; }
float CTime::Get() const { return ::Time::timeScale; }

void CTime::Reset() {
    Instances.clear();
    Set(1.0f);
}

void CTime::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void CTime::Tick() {
    // Held at 1: past the end the curve turns back down, and the scale must end exactly at fEnd.
    fLerp = std::min(fLerp + ::Time::deltaTime * fSpeed, 1.0f);
    const float eased = std::clamp(std::sin(std::pow(fLerp, fPow) * 3.1415927f / 2.0f), 0.0f, 1.0f);
    Set(fStart + (fEnd - fStart) * eased);
    if (fLerp >= 1.0f) Enable(false);
}

REGISTER_COMPONENT(CTime, FrameworkBehaviour, FIELD(CTime, fPow));
