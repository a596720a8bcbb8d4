#pragma once
// Spawners of effect templates, the victory firecracker, and the tutorial hand pointer.

#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <string>

class GameObject;
class Transform;

class EffectBase {
public:
    // A copy under parent with the template's own values as local values; null when missing.
    static Transform* ON(Transform* parent, const std::string& source);
    static Transform* ON(Transform* parent, const GameObject* sample);
    // A copy at the scene root placed at the world position (and turned to the Euler angles).
    static Transform* ON(Vector3 position, const GameObject* sample);
    static Transform* ON(Vector3 position, const std::string& source);
    static Transform* ON(Vector3 position, Vector3 angle, const std::string& source);
};

class Effect : public EffectBase {
public:
    // "Victory_Effect Variant" under the camera in wParam (else the main rig's camera);
    // a boxed integer in lParam puts it on that layer.
    static void funcFirecracker(Var wParam, Var lParam);
};

class Hand {
public:
    // The UI template "Hand" on the main UI canvas at the world position; null when
    // its root is not a UI rectangle.
    static Transform* Create(Vector3 position);
    static void Release();
};
