#include "meta/outcome/ButtonRevive.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"

#include <algorithm>

namespace {
constexpr float kReviveSeconds = 30.0f;
constexpr int kReviveBullets = 5;
}  // namespace

bool ButtonRevive::ONCLICK() {
    if (!enabled()) return true;
    TessellonEventListener::Ad(RVName::Revive_RV, Callback(this, &ButtonRevive::funcRevive));
    SetEnabled(false);
    return true;
}

void ButtonRevive::funcRevive(Var, Var) {
    PlayerBehaviour* player = PlayerBehaviour::Get();
    if (ABTest::Combat && player) {
        // A rig whose health was never set would "recover" to 0 and die again at once.
        if (player->fLifeMax <= 0.0f) player->Initialize();
        player->LifeRecorvery();
        InterfaceEventListener::PlayerLife(PlayerBehaviour::GetLifeNormalize());
    }
    if (ABTest::TimeLimit) InterfaceEventListener::Timer(InterfaceEventListener::GetTime() + kReviveSeconds, true);
    // A count driven below zero by spent shots starts from none.
    if (ABTest::Bullets && player) player->SetBullets(std::max(PlayerBehaviour::Lifes(), 0) + kReviveBullets);
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get();
        avatar && avatar->GetComponentInChildren<Animator>(true)) {
        avatar->Default(false);   // back from the death pose, when it lives again
        LibraryBase::Active(&avatar->gameObject());
    }
    InterfaceEventListener::Bullets(PlayerBehaviour::Lifes(), true);
    ViewFailed::OFF();
    if (ABTest::KvSnife) InterfaceEventListener::SnipeScreen(true);
}

REGISTER_COMPONENT(ButtonRevive, ButtonBehaviour);
