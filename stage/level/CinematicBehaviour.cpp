/*
 * Runs a single shot from its activation to the stop of its timeline. OnCreated subscribes to the
 * director, Initialize hides the scenery, OnActivated reveals it and takes the snipe screen away,
 * and OnStop puts the object to sleep and brings the snipe screen back. The Tap-to-Play prompt
 * decides whether the avatar is touched, so an activation behind the prompt leaves the player
 * alone.
 */
#include "stage/level/CinematicBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/LAYER.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/targets/HumanBehaviour.h"

namespace {
using HUD = InterfaceEventListener;
}

void CinematicBehaviour::OnCreated() {
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    m_playabledirector = gameObject().GetComponent<PlayableDirector>();
    PlayableDirector* director = m_playabledirector.Get();
    if (!director || listening) return;
    listening = true;
    // The handler holds a Ref and looks it up on each stop, so a shot that is gone is skipped.
    director->stopped.Add([self = Ref<CinematicBehaviour>(this)](PlayableDirector& origin) {
        if (CinematicBehaviour* shot = self.Get()) shot->OnStop(&origin);
    });
}

void CinematicBehaviour::Initialize() { LibraryBase::SetLayer(layer.Get(), LAYER::UNRENDER); }

bool CinematicBehaviour::IsComplete() const {
    // Empty references and dead humans both count as done; one live human is enough to answer
    // false.
    for (const Ref<HumanBehaviour>& enemy : EnemyGroup)
        if (HumanBehaviour* human = enemy.Get(); human && human->IsLife()) return false;
    return true;
}

void CinematicBehaviour::OnTake() {
    for (const Ref<HumanBehaviour>& enemy : EnemyGroup)
        if (HumanBehaviour* human = enemy.Get()) LibraryBase::Active(&human->gameObject());
}

void CinematicBehaviour::OnActivated() {
    TransformBehaviour::OnActivated();
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get(); avatar && !HUD::IsTapToPlay())
        avatar->Hiding(false, true, false);
    HUD::SnipeScreen(false);
    LibraryBase::SetLayer(layer.Get(), LAYER::TARGET);
}

void CinematicBehaviour::OnStop(PlayableDirector* director) {
    if (!director) return;
    LibraryBase::Inactive(&gameObject());
    // Behind the prompt play has not started, so neither the avatar nor the snipe screen is
    // brought back.
    if (HUD::IsTapToPlay()) return;
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->LeftRight(1.0f);
    HUD::SnipeScreen(true);
}

REGISTER_COMPONENT(CinematicBehaviour, TransformBehaviour, FIELD(CinematicBehaviour, EnemyGroup),
                   FIELD(CinematicBehaviour, layer));
