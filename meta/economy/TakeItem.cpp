/*
 * Takes one coin through a start delay, a hopping scatter, a short pause and a flight, then
 * credits its value and destroys it. Tick drives this with two counters: delay holds the coin
 * still, while fLerp runs from 0 to 1 for the scatter and from 1 to 2 for the flight. ON has to be
 * called before OnBegin, which reads the delay to decide whether the coin starts hidden.
 */
#include "meta/economy/TakeItem.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/CSound.h"
#include "meta/economy/Finance.h"
#include "meta/economy/MetaCoin.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float pauseSeconds = 0.25f;   // between the scatter and the flight
constexpr float scatterX = 300.0f;      // largest scatter offset, canvas units
constexpr float scatterY = 100.0f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void TakeItem::OnCreated() {
    RectTransformBehaviour::OnCreated();
    if (!m_graphic) m_graphic = GetComponentInChildren<::Graphic>(true);
}

void TakeItem::ON(Vector3 position, float value_, float delay_, PROPERTY nProperty_) {
    vTargetPosition = position;
    value = value_;
    delay = delay_;
    nProperty = nProperty_;
}

void TakeItem::OnBegin() {
    RectTransform* rect = Transform();
    vStart = rect ? rect->anchoredPosition() : Vector2(0.0f);
    vEnd = vStart;
    if (allowRandBound) vEnd += Vector2(LibraryBase::BothRandom(scatterX), LibraryBase::BothRandom(scatterY));
    if (delay > 0.0f)
        if (::Graphic* graphic = m_graphic.Get()) graphic->SetEnabled(false);
}

void TakeItem::Tick() {
    const float dt = Time::deltaTime;
    if (delay > 0.0f) {
        delay -= dt;
        if (delay <= 0.0f)
            if (::Graphic* graphic = m_graphic.Get()) graphic->SetEnabled(true);
        return;
    }
    // The phase is chosen by the value before the step, so the frame that crosses 1, say from 0.98
    // to 1.03, still goes to Scatter, which sets up the flight.
    const float old = fLerp;
    fLerp += dt * fSpeed;
    if (old < 1.0f) Scatter(fLerp);
    else Fly(fLerp);
}

void TakeItem::Scatter(float t) {
    RectTransform* rect = Transform();
    if (!rect) return;
    const float f = Clamp01(std::sin(std::pow(t, fPow) * std::numbers::pi_v<float> * 0.5f));
    // Three hops, each half as high as the one before.
    float s = 0.0f;
    float h = 0.0f;
    if (t < 0.5f) {
        s = t / 0.5f;
        h = fBound;
    } else if (t < 0.85f) {
        s = (t - 0.5f) / 0.35f;
        h = fBound * 0.5f;
    } else if (t < 1.0f) {
        s = (t - 0.85f) / 0.15f;
        h = fBound * 0.25f;
    }
    // At t = 0.675, s is 0.175 / 0.35 = 0.5, halfway through the second hop. From t = 1 on, h is 0
    // and the hop adds nothing.
    const float hop = h * Clamp01(std::sin(std::pow(s, fPow) * std::numbers::pi_v<float>));
    rect->SetAnchoredPosition(vStart + (vEnd - vStart) * f + Vector2(0.0f, hop));
    if (t < 1.0f) return;
    if (!HasTarget()) {
        // Nowhere to fly: the coin goes, but its amount is still paid, so a reward made
        // while the counter is missing is not lost.
        if (value > 0.0f) Credit();
        LibraryBase::Destroy(_GameObject());
        return;
    }
    // The target is a world position, so both ends change from anchored to world coordinates here.
    vStart = Vector2(rect->position());
    vEnd = Vector2(vTargetPosition);
    // Reuses the start delay, but the graphic is not disabled, so the coin waits in view.
    delay = pauseSeconds;
}

void TakeItem::Fly(float t) {
    if (RectTransform* rect = Transform()) {
        const float f = Clamp01(std::sin(std::pow(t - 1.0f, fPow) * std::numbers::pi_v<float> * 0.5f));
        const Vector2 at = vStart + (vEnd - vStart) * f;
        rect->SetPosition(Vector3(at, rect->position().z));
    }
    // This stands outside the rect test, so a coin without a rect still pays and goes.
    if (t < 2.0f) return;
    // The filler coins of Gold::Take carry 0 and credit nothing.
    if (value > 0.0f) Credit();
    Sound::Coin();
    LibraryBase::Destroy(_GameObject());
}

void TakeItem::Credit() {
    const int amount = static_cast<int>(value);
    switch (nProperty) {
        case PROPERTY::META: MetaCoin::In(amount); break;
        case PROPERTY::NOTHING: Finance::ON(amount); break;
        case PROPERTY::END: break;
    }
}

// Compares the squared length, so a vector shorter than 0.00001 counts as no target, like the zero
// vector passed when there is no counter.
bool TakeItem::HasTarget() const { return glm::dot(vTargetPosition, vTargetPosition) >= 1e-10f; }

REGISTER_COMPONENT(TakeItem, RectTransformBehaviour, FIELD(TakeItem, m_graphic), FIELD(TakeItem, fBound),
                   FIELD(TakeItem, fSpeed), FIELD(TakeItem, fPow), FIELD(TakeItem, allowRandBound));
