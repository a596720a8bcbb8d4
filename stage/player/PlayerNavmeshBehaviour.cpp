/*
 * Links a navigation agent to the avatar above it and then copies the agent's pose to that avatar
 * on each tick. The link is made in OnCreated because OnBegin detaches the agent, after which its
 * parents no longer lead to the avatar.
 */
#include "stage/player/PlayerNavmeshBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "stage/player/PlayerCharacterBehaviour.h"

void PlayerNavmeshBehaviour::OnCreated() {
    if (m_transform) return;
    NavmeshBehaviour::OnCreated();
    m_playercharacterbehaviour = gameObject().GetComponentInParent<PlayerCharacterBehaviour>(true);
    if (PlayerCharacterBehaviour* avatar = m_playercharacterbehaviour.Get()) avatar->Set(this);
}

void PlayerNavmeshBehaviour::OnBegin() {
    NavmeshBehaviour::OnBegin();
    // Once detached, the agent is not carried along when Tick moves the avatar.
    if (transform().parent()) transform().SetParent(nullptr, true);
}

void PlayerNavmeshBehaviour::Tick() {
    PlayerCharacterBehaviour* avatar = m_playercharacterbehaviour.Get();
    if (!avatar) return;
    const ::Transform& own = transform();
    avatar->transform().SetPosition(own.position());
    avatar->transform().SetRotation(own.rotation());
}

REGISTER_COMPONENT(PlayerNavmeshBehaviour, NavmeshBehaviour);
REGISTER_COMPONENT(NeckBehaviour, TransformBehaviour);
