#pragma once
// A fruit of the fruit minigame: thrown up from the height Bottom towards the middle,
// it floats near the top of its arc, spins and falls back, vanishing below Bottom.
// A hit scores its points, takes it out of the air and passes the shot on to every
// other fruit on the line.

#include "stage/targets/TargetBehaviour.h"

#include <vector>

class Collider;
class Text;

namespace Minigame::Fruit {

class Fruit : public TargetBehaviour {
public:
    // The fruits whose object is active (joined on activation, left on deactivation).
    static inline std::vector<Ref<Fruit>> Actives;
    // The world height fruits are thrown from and below which a falling one vanishes.
    static constexpr float Bottom = 10.0f;

    Vector3 vDirection{0.0f};     // velocity, metres per second
    float delay = 0.0f;           // seconds before the throw starts
    Ref<::Collider> m_collider;   // on or below it, found at creation: what the chained shot tests
    Ref<::Transform> m_model;     // set in content: the part that spins; its own transform when empty
    Ref<Text> m_score;            // the points' text on or below it, found at creation; may be empty

    // The base set-up, its parts, a place at Bottom, and it hides until thrown.
    void OnCreated() override;
    using TargetBehaviour::OnHit;
    bool OnHit(RaycastHit hit) override;

    // Throws the fruit: its object active, alive, the frame step on.
    void ON();
    [[nodiscard]] bool IsAction() const;
    [[nodiscard]] ::Collider* Collider() const { return m_collider.Get(); }

protected:
    // The throw: a place beside the middle at Bottom, a velocity up and inwards.
    void OnActivated() override;
    void OnDeactivated() override;
    void Tick() override;

private:
    void Spin();
};

}  // namespace Minigame::Fruit
