/*
 * Keeps the fruit minigame going from one shared instance: OnCreated puts itself in This and lists
 * the fruits, Tick throws a new wave through ActionStart, and the static Fire reads the same list
 * through This. A fruit's own state decides its part: ActionStart takes those not in action, Fire
 * those alive and in action.
 */
#include "modes/minigames/fruit/FruitController.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "modes/minigames/fruit/Fruit.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/CentreRay.h"

namespace Minigame::Fruit {

namespace {
const bool reset = RunReset::Register([] { FruitController::This.Reset(); });
}  // namespace

void FruitController::OnCreated() {
    This = this;
    Fruits.clear();
    for (Fruit* fruit : gameObject().GetComponentsInChildren<Fruit>(true)) Fruits.emplace_back(fruit);
}

void FruitController::OnDestroyed() {
    // Another controller may have taken This since, and its entry must survive this one's end.
    if (This.Raw() == this) This.Reset();
}

void FruitController::Tick() {
    if (!Fruit::Actives.empty()) return;
    for (const int score : {0, 10, 20, 30}) ActionStart(score, 1);
}

void FruitController::ActionStart(int Score, int Count) {
    if (Fruits.empty()) return;
    for (int thrown = 0; thrown < Count; ++thrown) {
        // A draw may land on a fruit of another score or one in flight, so the cap ends the search
        // when no idle fruit of this score exists.
        for (int draw = 0; draw < 500; ++draw) {
            Fruit* fruit = Fruits[static_cast<size_t>(LibraryBase::Random(0, static_cast<int>(Fruits.size()) - 1))].Get();
            if (!fruit || fruit->Score != Score || fruit->IsAction()) continue;
            fruit->ON();
            break;
        }
    }
}

void FruitController::Fire() {
    const FruitController* controller = This.Get();
    CameraBehaviour* camera = FrameworkBase::Camera();
    if (!controller || !camera) return;
    const ::Ray ray = CentreRay::Of(*camera);
    // The camera's own distance bounds the ray, so a fruit further off is not hit even when it
    // lies on the line.
    const float reach = camera->Distance();
    for (const Ref<Fruit>& each : controller->Fruits) {
        Fruit* fruit = each.Get();
        if (!fruit || !fruit->IsLife() || !fruit->IsAction()) continue;
        const Collider* collider = fruit->Collider();
        RaycastHit hit;
        if (collider && collider->Raycast(ray, hit, reach)) fruit->OnHit(hit);
    }
}

}  // namespace Minigame::Fruit

static const bool registeredFruitController [[maybe_unused]] =
    ComponentRegistry::Register<Minigame::Fruit::FruitController>("Minigame.Fruit.FruitController", "Behaviour", {});
