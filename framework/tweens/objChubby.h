#pragma once
// A short squash-and-stretch pop of an object's scale on real frame time (uncapped,
// so a paused game still pops). The angle runs from 0 to pi at 20 x fSpeed radians
// per second; the scale is rest + cos(angle) x Power, so it jumps up, shrinks through
// the rest scale and snaps back to rest at the end. Being enabled is the running state.

#include "platform/core/Math.h"
#include "platform/core/Var.h"
#include "platform/scene/Behaviour.h"

class ButtonBehaviour;
class GameObject;
class Image;
class Transform;
class objDefaultScale;

class objChubby : public Behaviour {
public:
    Ref<::Transform> m_transform;
    Ref<GameObject> m_gameObject;
    Ref<::Image> m_image;              // the image on the same object, or null
    Vector3 Scale{1.0f};              // the rest scale recorded by the component
    float Power = 0.025f;             // amplitude in local-scale units
    float fSpeed = 1.0f;              // the angle advances 20 x fSpeed radians per real second
    float time = 0.0f;                // the current angle in radians
    float delay = 0.0f;               // real seconds before an automatic pop starts
    bool AutoStart = true;            // pops from scale zero on the first frame
    Ref<ButtonBehaviour> buttonbehaviour;
    Ref<objDefaultScale> defaultScale;   // on the same object, or null
    bool is3D = false;                // the pop also changes z

    // Starts a pop; a positive delay does nothing (callers pass 0), and a running
    // pop is restarted only when forced. A forced restart keeps the rest scale.
    void ON(float delay = 0.0f, bool compulsion = false);
    void OFF() { Enable(false); }
    [[nodiscard]] bool IsAction() const { return enabled(); }
    void Enable(bool enable);
    // Always restarts the pop (bound to UI clicks in content).
    void OnClick() { ON(0.0f, true); }
    // lParam: an optional bool, whether to force the restart.
    void funcON(Var wParam, Var lParam);
    void SetScale(Vector3 scale);
    // The objDefaultScale's rest scale when there is one, else `Scale`.
    [[nodiscard]] Vector3 GetDefaultScale() const;
    ::Transform* Transform();
    GameObject* _GameObject();
    [[nodiscard]] ::Image* Image() const { return m_image.Get(); }
    [[nodiscard]] bool IsActive();

protected:
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;
};
