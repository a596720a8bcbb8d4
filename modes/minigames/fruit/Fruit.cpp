/*
 * Runs a fruit as a cycle of activation, flight and deactivation on one reused object. ON
 * activates it, OnActivated chooses a new place and velocity and lists it in Actives, and Tick
 * waits out the delay before moving and spinning it. Falling below Bottom or being hit switches
 * the object off, which takes it out of the list again.
 */
#include "modes/minigames/fruit/Fruit.h"

#include "framework/data/LibraryBase.h"
#include "modes/minigames/MinigameStageBehaviour.h"
#include "modes/minigames/fruit/FruitController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Minigame::Fruit {

namespace {

const bool reset = RunReset::Register([] { Fruit::Actives.clear(); });

// A vector shorter than this normalises to zero.
Vector3 Normalised(Vector3 value) {
    // Guards the division, so a still fruit yields a zero vector rather than invalid numbers.
    const float length = glm::length(value);
    return length > 1e-5f ? value / length : Vector3(0.0f);
}

void PlaceAt(::Transform& own, float x) {
    Vector3 position = own.position();
    position.x = x;
    position.y = Fruit::Bottom;
    own.SetPosition(position);
}

}  // namespace

void Fruit::OnCreated() {
    TargetBehaviour::OnCreated();
    m_collider = gameObject().GetComponentInChildren<::Collider>(true);
    m_score = gameObject().GetComponentInChildren<Text>(true);
    if (!m_model) m_model = &transform();
    PlaceAt(transform(), LibraryBase::Random(-7.5f, 7.5f));
    // Hidden only after its parts are found; the throw itself is chosen afresh on each activation.
    gameObject().SetActive(false);
}

void Fruit::ON() {
    gameObject().SetActive(true);
    isLife = true;
    Enable(true);
}

bool Fruit::IsAction() const { return gameObject().activeInHierarchy() && enabled(); }

void Fruit::OnActivated() {
    const float x = LibraryBase::BothRandom(3.5f, 6.5f);
    PlaceAt(transform(), x);
    // The sideways speed is proportional to the distance and opposite in sign: from x 6 it is
    // -1.5, from x -4 it is 1. Without sideways gravity, any fruit would thus cross the middle 4
    // seconds after it starts moving.
    vDirection = Vector3(-0.25f * x, LibraryBase::Random(14.5f, 16.5f), 0.0f);
    if (Text* score = m_score.Get()) score->text = std::to_string(Score);
    delay = LibraryBase::Random(0.0f, 1.0f);
    // The search keeps a fruit from being listed twice.
    if (std::find(Actives.begin(), Actives.end(), Ref<Fruit>(this)) == Actives.end()) Actives.emplace_back(this);
}

void Fruit::OnDeactivated() {
    std::erase_if(Actives, [this](const Ref<Fruit>& fruit) { return fruit.Raw() == this || !fruit; });
}

void Fruit::Tick() {
    // During the delay the fruit is already active and listed but stands still at Bottom. The
    // frame that uses up the delay does not move it either.
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    const float dt = Time::deltaTime;
    ::Transform& own = transform();
    own.SetPosition(own.position() + vDirection * dt);
    // Full gravity on the way up; near the top of the arc and on the way down the
    // fruit floats.
    vDirection += Physics::gravity * dt * (vDirection.y > 5.0f ? 1.0f : 0.15f);
    Spin();
    // The direction test restricts removal to falling fruit, so one still rising from the launch
    // height is not switched off.
    if (own.position().y < Bottom && vDirection.y < 0.0f) gameObject().SetActive(false);
}

void Fruit::Spin() {
    ::Transform* model = m_model.Get();
    if (!model) return;
    // A small share of the flight direction tilts the model's right axis, so the tumble leans with
    // the throw. The sum is normalised again because angleAxis expects a unit axis.
    const Vector3 axis = Normalised(Normalised(vDirection) * 0.15f + model->right());
    if (axis == Vector3(0.0f)) return;
    // Spin follows speed: at 16 metres per second a 0.02 second frame turns the model 8 degrees.
    const float degrees = Time::deltaTime * glm::length(vDirection) * 25.0f;
    model->localRotation = model->localRotation.get() * glm::angleAxis(glm::radians(degrees), axis);
}

bool Fruit::OnHit(RaycastHit hit) {
    if (!TargetBehaviour::OnHit(hit, true)) return false;
    // Switched off before the shot is passed on, so IsAction already answers false for this fruit
    // when FruitController::Fire runs.
    gameObject().SetActive(false);
    FruitController::Fire();
    // Fruits worth zero or less vanish without a popup.
    if (Score > 0) MinigameStageBehaviour::ScorePopup(hit.point, Score);
    return true;
}

}  // namespace Minigame::Fruit

static const bool registeredFruit [[maybe_unused]] = ComponentRegistry::Register<Minigame::Fruit::Fruit>(
    "Minigame.Fruit.Fruit", "TargetBehaviour", {FIELD(Minigame::Fruit::Fruit, m_model)});
