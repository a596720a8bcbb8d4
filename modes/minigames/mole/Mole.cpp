/*
 * Moves a mole through its rise, rest and sinking, and swaps its look on a hit. ON activates the
 * object, which puts it in Actives; Tick then drives the slide from state, fLerp and delay, and
 * deactivating the object at the bottom takes it out again. A hit turns the struck mole round
 * through Out and the others through AllOut.
 */
#include "modes/minigames/mole/Mole.h"

#include "framework/components/VibrateBehaviour.h"
#include "modes/minigames/Slide.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <string>

namespace Minigame::Mole {

namespace {
const bool reset = RunReset::Register([] { Mole::Actives.clear(); });
}  // namespace

void Mole::OnCreated() {
    TargetBehaviour::OnCreated();
    m_vibrate = gameObject().GetComponentInChildren<VibrateBehaviour>(true);
    m_score = gameObject().GetComponentInChildren<Text>(true);
}

void Mole::OnBegin() {
    TargetBehaviour::OnBegin();
    body = gameObject().GetComponentInChildren<Renderer>(true);
    AliveMaterials.clear();
    if (Renderer* renderer = body.Get()) {
        // Copies are kept because Dress writes into the renderer's own materials; without them the
        // alive look would be lost at the first hit.
        for (const Material* material : renderer->materials())
            if (material) AliveMaterials.emplace_back(Material::Create(*material, material->name));
        if (DeadMaterials.size() < AliveMaterials.size())
            Log::Warning("Mole: [%s] has %zu dead materials for %zu renderer materials; the others keep their look",
                         gameObject().name.c_str(), DeadMaterials.size(), AliveMaterials.size());
    }
    SetLocalY(fStart);
    gameObject().SetActive(false);
}

void Mole::ON() {
    fLerp = 0.0f;
    SetAction(ACTION::IN);
    gameObject().SetActive(true);
    isLife = true;
    Enable(true);
}

void Mole::Out() {
    // A mole already sinking keeps its progress; resetting it would make it jump back up to fEnd.
    if (GetAction() != ACTION::OUT) fLerp = 0.0f;
    SetAction(ACTION::OUT);
}

void Mole::AllOut() {
    // Out only changes the phase and progress and leaves the object active, so Actives does not
    // change under this loop.
    for (const Ref<Mole>& each : Actives) {
        Mole* mole = each.Get();
        if (!mole || !mole->IsLife()) continue;
        mole->Out();
        mole->isLife = false;
        // Cuts short what is left of the 5 s rest, so the mole can sink without waiting it out.
        mole->delay = 0.0f;
    }
}

bool Mole::IsAction() const { return gameObject().activeInHierarchy() && enabled(); }

ACTION Mole::GetAction() const { return ActionOf(state); }

void Mole::SetAction(ACTION action) { SetActionOf(state, action); }

void Mole::OnActivated() {
    if (!AliveMaterials.empty()) Dress(AliveMaterials);
    if (Text* score = m_score.Get()) score->text = std::to_string(Score);
    if (std::find(Actives.begin(), Actives.end(), Ref<Mole>(this)) == Actives.end()) Actives.emplace_back(this);
}

void Mole::OnDeactivated() {
    // Entries whose mole is gone are dropped too, since one left behind would keep Actives from
    // being empty and hold back the next wave.
    std::erase_if(Actives, [this](const Ref<Mole>& mole) { return mole.Raw() == this || !mole; });
}

void Mole::Tick() {
    // While the shake runs, neither the delay nor the slide advances.
    if (const VibrateBehaviour* shake = m_vibrate.Get(); shake && shake->IsAction()) return;
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    switch (GetAction()) {
        case ACTION::IN: {
            const SlideStep step = Slide(fLerp, fSpeed, fPow, fStart, fEnd);
            SetLocalY(step.value);
            if (!step.done) return;
            fLerp = 0.0f;
            SetAction(ACTION::OUT);
            // The rest is spent in phase OUT: the delay holds back the slide down, whose progress
            // already stands at 0.
            delay = 5.0f;
            return;
        }
        case ACTION::OUT: {
            const SlideStep step = Slide(fLerp, fSpeed, fPow, fEnd, fStart);
            SetLocalY(step.value);
            if (step.done) gameObject().SetActive(false);
            return;
        }
        case ACTION::NOTHING:
        case ACTION::END: return;
    }
}

bool Mole::OnHit(RaycastHit hit) {
    if (!TargetBehaviour::OnHit(hit, true)) return false;
    if (VibrateBehaviour* shake = m_vibrate.Get()) shake->ON(0.25f);
    Out();
    delay = 0.0f;
    Dress(DeadMaterials);
    AllOut();
    return true;
}

void Mole::Dress(const std::vector<Ref<Material>>& look) {
    Renderer* renderer = body.Get();
    if (!renderer) return;
    const std::vector<Material*> own = renderer->materials();
    // The shorter list sets the limit: with 3 own materials and 1 in the look, materials 1 and 2
    // stay as they are.
    for (size_t i = 0; i < own.size() && i < look.size(); ++i) {
        const Material* source = look[i].Get();
        if (!own[i] || !source) continue;
        own[i]->shader = source->shader;
        own[i]->CopyPropertiesFromMaterial(*source);
    }
}

void Mole::SetLocalY(float y) {
    ::Transform& own = transform();
    Vector3 position = own.localPosition;
    position.y = y;
    own.localPosition = position;
}

}  // namespace Minigame::Mole

static const bool registeredMole [[maybe_unused]] = ComponentRegistry::Register<Minigame::Mole::Mole>(
    "Minigame.Mole.Mole", "TargetBehaviour",
    {FIELD(Minigame::Mole::Mole, fStart), FIELD(Minigame::Mole::Mole, fEnd), FIELD(Minigame::Mole::Mole, fSpeed),
     FIELD(Minigame::Mole::Mole, fPow), FIELD(Minigame::Mole::Mole, DeadMaterials)});
