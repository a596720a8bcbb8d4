#include "stage/player/PlayerBehaviour.h"

#include "platform/content/ComponentRegistry.h"

void PlayerBehaviour::Equip(const std::shared_ptr<tagAsset>&) {}

int PlayerBehaviour::Lifes() {
    const PlayerBehaviour* rig = This.Get();
    return rig ? rig->nLife : 0;
}

void PlayerBehaviour::Fire() {
    if (PlayerBehaviour* rig = This.Get()) --rig->nLife;
}

REGISTER_COMPONENT(PlayerBehaviour, TransformBehaviour, FIELD(PlayerBehaviour, nLife));
