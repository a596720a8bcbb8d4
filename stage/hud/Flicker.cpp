/*
 * Blinks one graphic by comparing the wanted state with the current one at each tick. The graphic
 * is looked up once at creation, and without it the tick does nothing.
 */
#include "stage/hud/Flicker.h"

#include "framework/app/GameBehaviour.h"
#include "meta/rewards/RouletteReward.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "stage/hud/InterfaceEventListener.h"

#include <cmath>

namespace {

bool ActiveInHierarchy(const GameObject* object) { return object && object->activeInHierarchy(); }

// The blink rests while the level or the HUD shows something it would distract from.
bool Resting() {
    if (CGame::IsTournament()) return true;
    if (CGame::IsHardLevel() && ActiveInHierarchy(InterfaceEventListener::GetHardLevel())) return true;
    if (ActiveInHierarchy(InterfaceEventListener::GetSnipeScope())) return true;
    return CGame::IsChellange() || RouletteReward::Is();
}

}  // namespace

void Flicker::OnCreated() { m_graphic = gameObject().GetComponentInChildren<Graphic>(); }

void Flicker::Tick() {
    Graphic* graphic = m_graphic.Get();
    if (!graphic) return;
    // The remainder runs from 0 up to 2 and is cut to 0 or 1: at 4.7 seconds it is 0.7, so on, and
    // at 5.3 it is 1.3, so off.
    const bool on = !Resting() && static_cast<int>(std::fmod(Time::time, 2.0f)) == 0;
    if (graphic->enabled() != on) graphic->SetEnabled(on);
}

REGISTER_COMPONENT(Flicker, Behaviour);
