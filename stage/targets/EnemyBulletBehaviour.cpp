/*
 * Moves a bullet to the point given to ON(), calls the stored callback on arrival and lets the
 * bullet fly on in the same direction until delay runs out, when its object is destroyed.
 */
#include "stage/targets/EnemyBulletBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"

namespace {
constexpr float tooClose = 1e-5f;
}

void EnemyBulletBehaviour::ON(Vector3 point) {
    vPoint = point;
    ::Transform* self = Transform();
    const Vector3 offset = point - self->position();
    const float distance = glm::length(offset);
    // A start almost on the point would divide by zero; the zero direction leaves such a bullet in
    // place.
    vDirection = distance < tooClose ? Vector3(0.0f) : offset / distance;
    if (distance >= tooClose) self->LookAt(point);
}

void EnemyBulletBehaviour::SetCallback(const Callback& func, Var wParam, Var lParam) {
    if (func) callback.Set(func, wParam, lParam);
}

void EnemyBulletBehaviour::Tick() {
    ::Transform* self = Transform();
    const float step = Time::deltaTime * speed;
    if (!IsArrived()) {
        const Vector3 offset = vPoint - self->position();
        const float distance = glm::length(offset);
        // With a step of 0.5 m, a bullet 0.4 m away counts as arrived and moves the full step
        // along vDirection below.
        if (distance > step) {
            if (distance >= tooClose) self->SetPosition(self->position() + offset / distance * step);
            return;
        }
    }
    if (callback.Is()) callback.Call(true);
    self->SetPosition(self->position() + vDirection * step);
    delay -= Time::deltaTime;
    if (delay <= 0.0f) LibraryBase::Destroy(&gameObject());
}

REGISTER_COMPONENT(EnemyBulletBehaviour, TransformBehaviour);
