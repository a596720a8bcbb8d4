#pragma once
// Throws the waves of the fruit minigame (one fruit each of 0, 10, 20 and 30 points
// whenever none is in the air) and carries a shot on through every fruit on its line.

#include "platform/scene/Behaviour.h"

#include <vector>

namespace Minigame::Fruit {

class Fruit;

class FruitController : public Behaviour {
public:
    static inline Ref<FruitController> This;

    std::vector<Ref<Fruit>> Fruits;   // every fruit below it, inactive ones included

    // Throws `Count` idle fruits worth `Score`, each found within 500 draws (none
    // when no such fruit turns up).
    void ActionStart(int Score, int Count);
    // The chained shot: the main camera's centre ray against the collider of every
    // live fruit in the air; each one it meets is hit (and passes the shot on).
    static void Fire();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void Tick() override;
};

}  // namespace Minigame::Fruit
