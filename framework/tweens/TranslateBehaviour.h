#pragma once
// Tweens a position (world, local or the anchored position of a UI rectangle) on
// scaled frame time, then lands exactly on the end, switches itself off, destroys
// its object when asked to and calls its end callback once. Power 0 moves at a
// constant speed. Being enabled is the running state.

#include "framework/components/TransformBehaviour.h"
#include "framework/messages/tagCallback.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"

class TranslateBehaviour : public TransformBehaviour {
public:
    Vector3 vStart{0.0f};
    Vector3 vEnd{0.0f};
    float fLerp = 0.0f;
    float fSpeed = 1.0f;        // progress per second
    float fPow = 2.0f;          // 0: linear
    bool isAnchored = false;    // moves the anchored position of a UI rectangle
    bool isLocal = false;       // moves the local position; else the world position
    bool allowDestroy = false;  // destroys the object when the move ends
    // Raised after every step, with the zero vector.
    Event<Vector3> onTranslate;
    tagCallback callEnd;

    // Set-up only while the transform is not cached, so a move started on an object
    // that was not yet active keeps running when the engine creates the component.
    void OnCreated() override;

    // Moves from the current position to `position`. A positive time (seconds) sets the
    // speed, a negative one keeps it; a time of 0 puts the object there at once and
    // ends the move (callback, destruction) on the next step. A positive pow replaces
    // the power.
    void ON(Vector3 position, float time = -1.0f, float pow = 0.0f);
    // Moves to the target's world position, whatever space this move works in: the
    // target is carried into that space first.
    void ON(const ::Transform& target, float time = -1.0f, float pow = 0.0f);
    void OFF() { Enable(false); }
    [[nodiscard]] bool IsAction() const { return enabled(); }
    // wParam a 3D vector, lParam a float time; anything else is ignored.
    void funcON(Var wParam, Var lParam);
    // Ignored for an empty func.
    void SetEndCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    void Enable(bool enable = true);

    // The anchored position (x, y, 0) when anchored on a UI rectangle, else the local
    // position when local, else the world position.
    [[nodiscard]] Vector3 GetPosition();
    // Writes the position in the same space GetPosition reads.
    void SetPosition(Vector3 position);
    [[nodiscard]] RectTransform* _RectTransform();
    [[nodiscard]] float GetLerpValue() const { return fLerp; }
    // Seconds left; 0 when the speed is 0.
    [[nodiscard]] float GetRestTime() const;

protected:
    void Tick() override;

private:
    void Start(Vector3 end, float time, float pow);
    // The world point in the space of this move.
    [[nodiscard]] Vector3 ToMoveSpace(Vector3 world);

    Ref<RectTransform> m_rectTransform;
    bool rectLookedUp = false;
};
