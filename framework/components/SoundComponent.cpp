/*
 * Hands clips to the one-shot sound service, with the component's own volume on request or at full
 * volume on activation. SoundController looks up its named children at the first frame and puts
 * their components into static references, so other code can play a shared sound without holding
 * the controller.
 */
#include "framework/components/SoundComponent.h"

#include "framework/messages/CSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

namespace {

// Static references outlive the objects of one run, so they are emptied for the next one and stay
// empty until a controller begins.
const bool reset = RunReset::Register([] {
    for (Ref<SoundComponent>* shared : {&SoundController::Button, &SoundController::Fire, &SoundController::FinalShoot,
                                        &SoundController::Coin, &SoundController::RewardShoot,
                                        &SoundController::PistolShoot, &SoundController::PlayerHit})
        shared->Reset();
});

}  // namespace

void SoundComponent::ON(float delay) { Sound::ON(clip.Get(), volume, delay); }

void SoundComponent::OnActivated() {
    if (PlayOnAwake && clip) Sound::ON(clip.Get(), 1.0f, 0.0f);
}

void SoundController::OnBegin() {
    const auto child = [this](const char* name) -> Ref<SoundComponent> {
        ::Transform* found = transform().Find(name);
        // A missing child gives an empty reference, which also replaces one left by an earlier
        // controller.
        return found ? found->GetComponent<SoundComponent>() : nullptr;
    };
    Button = child("Button");
    Fire = child("Fire");
    FinalShoot = child("FinalShoot");
    Coin = child("Coin");
    RewardShoot = child("RewardShoot");
    PistolShoot = child("PistolShoot");
    PlayerHit = child("PlayerHit");
}

REGISTER_COMPONENT(SoundComponent, Behaviour, FIELD(SoundComponent, clip), FIELD(SoundComponent, volume),
                   FIELD(SoundComponent, PlayOnAwake));
REGISTER_COMPONENT(SoundController, FrameworkBehaviour);
