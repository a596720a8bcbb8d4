#pragma once
// The HUD's damage-direction circles: when an enemy's shot hurts the player, an arc
// flashes at the edge of the scope on the side the enemy stands on screen (left,
// right, top or bottom) and fades out in a third of a second. Each weapon category
// has its own scope shape and so its own circle of four arcs. The first controller
// of a scene is the one published.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/core/Math.h"

#include <vector>

class Graphic;

// One arc: every graphic below it flashes at full alpha and fades.
class DamageArc : public RectTransformBehaviour {
public:
    static constexpr float fadePerSecond = 3.0f;

    std::vector<Ref<Graphic>> Graphics;   // collected at creation

    void OnCreated() override;
    // Full alpha and shown; the position is not used.
    void ON(Vector3 position);

protected:
    void Tick() override;
};

// The four arcs of one scope shape.
class DamageCircle : public RectTransformBehaviour {
public:
    enum class Side { LEFT, DOWN, RIGHT, UP };

    Ref<DamageArc> m_left;
    Ref<DamageArc> m_right;
    Ref<DamageArc> m_up;
    Ref<DamageArc> m_down;

    // Flashes the arc on the enemy's side of the screen.
    void ON(Vector3 position);
    // The side of the screen centre `centre` that the screen point `point` lies on
    // (y up): the quarter of the angle from the point to the centre.
    [[nodiscard]] static Side SideOf(Vector2 point, Vector2 centre);
    [[nodiscard]] DamageArc* Arc(Side side) const;
};

class DamageCircleController : public TransformBehaviour, public SceneInstance<DamageCircleController> {
public:
    Ref<DamageCircle> m_sniper;
    Ref<DamageCircle> m_pistol;
    Ref<DamageCircle> m_shotgun;
    Ref<DamageCircle> m_rifle;

    void OnCreated() override;
    // The circle of the current weapon's category; null without a weapon.
    [[nodiscard]] DamageCircle* GetScope() const;
    // `position`: the shooting enemy's world position.
    void ON(Vector3 position);
    // Hides every circle.
    static void Reset();

protected:
    void OnDestroyed() override;
};
