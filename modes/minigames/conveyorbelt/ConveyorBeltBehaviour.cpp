/*
 * Keeps a belt populated by copying inactive samples and giving each copy a timed move to the end
 * point. The level start fills the whole belt at once; after that each finished move calls back
 * into funcPositionReset, which destroys the arrived target and asks for a single new one at the
 * start. The scrolling texture runs separately in Tick, at a speed worked out from the same
 * transit time. Samples must be collected before the first layout, because copies are parented
 * below the belt as well.
 */
#include "modes/minigames/conveyorbelt/ConveyorBeltBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "modes/minigames/conveyorbelt/ConveyorTargetBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <cmath>

void ConveyorBeltBehaviour::OnCreated() {
    // A second pass could pick up the moving copies below the belt and add them to Samples.
    if (isSetUp) return;
    isSetUp = true;
    TransformBehaviour::OnCreated();
    for (ConveyorTargetBehaviour* sample : gameObject().GetComponentsInChildren<ConveyorTargetBehaviour>()) {
        // The samples are switched off so that their copies are prepared while inactive; Create
        // activates a copy only after its move is set.
        sample->gameObject().SetActive(false);
        Samples.emplace_back(sample);
    }
}

void ConveyorBeltBehaviour::OnBegin() {
    if (Samples.empty())
        Log::Warning("ConveyorBeltBehaviour: [%s] has no sample targets below it; only bombs ride it",
                     gameObject().name.c_str());
    if (TargetCounts <= 0)
        Log::Warning("ConveyorBeltBehaviour: [%s] TargetCounts is %d; the belt stays empty", gameObject().name.c_str(),
                     TargetCounts);
    if (Renderer* renderer = m_renderer.Get()) {
        const std::vector<Material*> own = renderer->materials();
        if (own.size() >= 2) m_belt = own[1];
        else Log::Warning("ConveyorBeltBehaviour: [%s] its renderer has no second material; no belt scrolls",
                          gameObject().name.c_str());
    }
    Create(0);
    // With the default transit of 50 seconds this gives 0.45 texture units per second, or -0.45
    // when inverse is set.
    fBeltRollSpeed = LibraryBase::Divide(22.5f, BeltMoveTransit);
    if (inverse) fBeltRollSpeed = -fBeltRollSpeed;
}

void ConveyorBeltBehaviour::Create(int Count) {
    if (Count <= 0) Count = TargetCounts;
    const ::Transform* start = m_startHelper.Get();
    const ::Transform* end = m_endHelper.Get();
    // TargetCounts is tested here even when Count is given, because spacing and step below divide
    // by it.
    if (!start || !end || TargetCounts <= 0) return;
    const Vector3 from = start->position();
    const Vector3 along = end->position() - from;
    const float length = glm::length(along);
    // When start and end coincide the direction becomes zero, so targets gather at the start
    // instead of getting invalid positions from a division by zero.
    const Vector3 unit = length > 0.00001f ? along / length : Vector3(0.0f);
    // For a 30 unit belt with 15 targets and a transit of 50 seconds, spacing is 2 units and step
    // about 3.33 seconds.
    const float spacing = length / static_cast<float>(TargetCounts);
    const float step = BeltMoveTransit / static_cast<float>(TargetCounts);
    for (int i = 0; i < Count; ++i) {
        const GameObject* sample = nullptr;
        // Three draws in four take a random sample; the rest take the bomb sample. If the chosen
        // kind is missing, sample stays null and that slot is left empty.
        if (LibraryBase::Random(75)) {
            if (!Samples.empty()) {
                const int pick = LibraryBase::Random(0, static_cast<int>(Samples.size()) - 1);
                if (const ConveyorTargetBehaviour* drawn = Samples[static_cast<size_t>(pick)].Get())
                    sample = &drawn->gameObject();
            }
        } else {
            sample = boomSample.Get();
        }
        // Time left shrinks with distance covered, so all share one pace: slot 0 gets the full 50
        // seconds, slot 14 of 15 only 3.33. A call with Count 1 therefore always starts at the
        // start point with the full transit.
        Create(from + unit * spacing * static_cast<float>(i), step * static_cast<float>(TargetCounts - i), sample);
    }
}

void ConveyorBeltBehaviour::Create(Vector3 position, float transit, const GameObject* sample) {
    if (!sample) return;
    ::Transform* made = LibraryBase::Create(position, sample);
    if (!made) return;
    made->SetParent(Transform(), true);
    if (auto* target = made->gameObject().GetComponent<ConveyorTargetBehaviour>()) {
        const ::Transform* end = m_endHelper.Get();
        if (TranslateBehaviour* move = target->Translate(); move && end) {
            move->ON(*end, transit);
            // The target travels as a reference rather than a raw pointer, so one destroyed in the
            // meantime reads as null in funcPositionReset.
            move->SetEndCallback(Callback(this, &ConveyorBeltBehaviour::funcPositionReset),
                                 Var::Box(Ref<Object>(target)));
        }
    }
    made->gameObject().SetActive(true);
}

void ConveyorBeltBehaviour::funcPositionReset(Var wParam, Var) {
    if (!wParam.Is<Ref<ConveyorTargetBehaviour>>()) return;
    ConveyorTargetBehaviour* target = wParam.As<Ref<ConveyorTargetBehaviour>>().Get();
    if (!target) return;
    LibraryBase::Destroy(&target->gameObject());
    Create(1);
}

void ConveyorBeltBehaviour::Tick() {
    Material* belt = m_belt.Get();
    if (!belt) return;
    float x = belt->mainTextureOffset.x + Time::deltaTime * fBeltRollSpeed;
    // Wraps the offset into one texture repeat in either direction, 1.02 to 0.02 and -0.01 to
    // 0.99, so it doesn't grow and lose precision over a long level.
    if (x < 0.0f || x > 1.0f) x -= std::floor(x);
    belt->mainTextureOffset.x = x;
}

REGISTER_COMPONENT(ConveyorBeltBehaviour, TransformBehaviour, FIELD(ConveyorBeltBehaviour, m_startHelper),
                   FIELD(ConveyorBeltBehaviour, m_endHelper), FIELD(ConveyorBeltBehaviour, m_renderer),
                   FIELD(ConveyorBeltBehaviour, TargetCounts), FIELD(ConveyorBeltBehaviour, BeltMoveTransit),
                   FIELD(ConveyorBeltBehaviour, inverse), FIELD(ConveyorBeltBehaviour, boomSample));
