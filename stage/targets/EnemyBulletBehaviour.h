#pragma once
// An enemy's visible bullet: it flies at 1000 units a second toward the point it is
// aimed at, calls back once when it gets there, flies on past it and removes itself
// 3 seconds after arriving. The minigun fires the same bullet as a tracer.

#include "framework/components/TransformBehaviour.h"
#include "framework/messages/tagCallback.h"
#include "platform/core/Math.h"

class EnemyBulletBehaviour : public TransformBehaviour {
public:
    static constexpr float speed = 1000.0f;        // units a second
    static constexpr float lifeAfterArrival = 3.0f;

    Vector3 vPoint{0.0f};
    Vector3 vDirection{0.0f};
    // Seconds left after the arrival; at lifeAfterArrival or more the bullet has not arrived.
    float delay = lifeAfterArrival;
    tagCallback callback;

    // Aims the bullet at `point` and turns it to look there.
    void ON(Vector3 point);
    // The call made once on arrival; a null func changes nothing.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    [[nodiscard]] bool IsArrived() const { return delay < lifeAfterArrival; }

protected:
    void Tick() override;
};
