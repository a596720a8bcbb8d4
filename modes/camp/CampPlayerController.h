#pragma once
// Steers the camp character by dragging: a drag of more than 3 pixels from where the
// finger went down walks the character toward a world point in the drag's direction
// while the finger stays down. It keeps the character's place between visits (a place
// inside a closed area goes back to the scene's start), dresses the character in the
// stored skin, and pays into the structure whose trigger the character stands in.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Var.h"

class CampCharacterBehaviour;
class CampStructure;
class Collider;
class GameObject;

class CampPlayerController : public Published<CampPlayerController, TransformBehaviour> {
public:
    Ref<CampCharacterBehaviour> m_character;
    Ref<::Collider> m_collider;
    float structure_buy_delay = 0.0f;   // seconds until the next pay step
    Ref<GameObject> m_swipeMove;        // the drag hint; optional
    Ref<GameObject> m_charGuide;        // the character guide; optional
    Vector3 defaultPosition{0.0f};      // where the scene placed it
    Vector2 pre_position{0.0f};         // the screen point where the touch began

    // A drag longer than this many pixels walks the character.
    static constexpr float fDragPixels = 3.0f;
    // The pay steps wait this long after the finger lifts.
    static constexpr float fHoldDelay = 0.5f;
    // Seconds between pay steps; under camp coins, between coin steps.
    static constexpr float fStepDelay = 0.035f;
    static constexpr float fMetaStepDelay = 0.35f;

    [[nodiscard]] static CampPlayerController* Get() { return This.Get(); }
    [[nodiscard]] CampCharacterBehaviour* Character() const { return m_character.Get(); }
    void OnCreated() override;

    // Rebuilds the character's body from the stored skin, with the current rifle on
    // its back; the shop calls it after a skin change in the camp.
    void OnChange();
    // Hides the drag hint and the character guide.
    void funcGuideDestroy(Var wParam, Var lParam);
    // Pays `value` into the structure; false without one or for nothing to pay.
    bool Put(CampStructure* structure, int value = 1);
    // The amount one pay step offers: a fiftieth of the cost, at least 1, at most
    // what is left to pay and what the wallet holds (1 when either is below 1).
    [[nodiscard]] static int StepAmount(int cost, int paid, int balance);
    // The world point a drag of `drag` screen pixels walks toward.
    [[nodiscard]] static Vector3 DragTarget(Vector2 drag);

    // The pay steps, while the character stands in a structure's trigger.
    void OnZoneStay(Collider& other) override;
    void OnZoneExit(Collider& other) override;

protected:
    void OnBegin() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    void StoredPosition();
};
