#pragma once
// A virtual joystick on the primary pointer (the first touch, or the left mouse
// button): a screen direction and a force from 0 to 1, read every frame. With a fixed
// centre the pad sits where the finger came down and listeners are told every frame;
// with a movable centre the centre is pulled along behind the finger.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <functional>

class RectTransform;

class JoystickInputManager : public Behaviour {
public:
    // Told every frame in the fixed-centre mode (zero while released).
    std::function<void(Vector3)> ChangeDirectionAction;
    std::function<void(float)> ChangeForceAction;
    std::function<void(Vector3)> ChangeValueAction;   // direction x force

    Vector3 touchCenter{0.0f};   // screen pixels
    Vector3 direction{0.0f};     // unit vector from the centre to the pointer, or zero
    float force = 0.0f;          // 0..1
    // Thousandths of the screen width for the input; the knob's travel in canvas units.
    float radius = 200.0f;
    bool showUI = false;
    Ref<RectTransform> baseUI;       // the pad, shown at the centre while pressed
    Ref<RectTransform> joystickUI;   // the knob, placed within the pad
    bool fixedCenter = true;

    [[nodiscard]] float Force() const { return force; }
    [[nodiscard]] Vector3 Direction() const { return direction; }
    void ResetTouchCenter();

protected:
    void OnCreated() override;
    void Tick() override;

private:
    void UpdateFixedCenter();
    void UpdateMovableCenter();
    // Offset, direction and force from the pointer and the centre.
    void Measure(Vector3 pointer);
    void Tell();

    float fixedRadius = 0.0f;   // working radius, screen pixels; measured at creation
    Vector3 toVector{0.0f};
    float dis = 0.0f;
    float oldDis = 0.0f;
};
