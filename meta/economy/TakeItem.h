#pragma once
// One flying coin on the main UI canvas: it waits, scatters from where it was made
// with three shrinking hops, pauses, flies to a world position and credits its value
// there with the coin sound, then destroys its object.

#include "framework/components/RectTransformBehaviour.h"
#include "meta/economy/PROPERTY.h"
#include "platform/core/Math.h"

class Graphic;

class TakeItem : public RectTransformBehaviour {
public:
    void OnCreated() override;

    // Call right after making the item, before its first frame: the world position to fly
    // to (the zero vector: none), the amount credited on arrival, the seconds to wait
    // hidden before moving, and what the amount credits.
    void ON(Vector3 position, float value = 0.0f, float delay = 0.0f, PROPERTY nProperty = PROPERTY::NOTHING);
    // No scatter: the first phase ends where it started.
    void NotRandBound() { allowRandBound = false; }
    // Progress: 0 to 1 scatters, 1 to 2 flies.
    void SetLerp(float value) { fLerp = value; }
    // Progress per second.
    void SetSpeed(float value) { fSpeed = value; }
    [[nodiscard]] ::Graphic* Graphic() { return m_graphic.Get(); }

    Ref<::Graphic> m_graphic;   // the first graphic among its children, hidden while waiting
    // Ends of the current phase: anchored positions while scattering, world x and y while flying.
    Vector2 vStart{0.0f};
    Vector2 vEnd{0.0f};
    float fLerp = 0.0f;
    float fBound = 150.0f;   // height of the first hop, canvas units
    float fSpeed = 3.0f;     // progress per second
    float fPow = 2.0f;       // easing power
    float delay = 0.0f;      // seconds to wait before moving; also the pause between the phases
    PROPERTY nProperty = PROPERTY::NOTHING;
    float value = 0.0f;      // credited on arrival, fraction dropped
    Vector3 vTargetPosition{0.0f};   // world position to fly to; the zero vector means none
    bool allowRandBound = true;      // scatter to a random point first

protected:
    void OnBegin() override;
    void Tick() override;

private:
    void Scatter(float t);
    void Fly(float t);
    void Credit();
    [[nodiscard]] bool HasTarget() const;
};
