/*
 * Removes the air strike's object when its timeline stops, tells others whether a strike is
 * running, and turns shake events into camera and device vibration. BombardTargetingCamera
 * activates the timeline and then calls Startup, which hooks the stop.
 */
#include "stage/powerups/BombardBehaviour.h"

#include "framework/components/VibrateBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/Platform.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/GameCamera.h"
#include "stage/powerups/BombardTargetingCamera.h"

void BombardBehaviour::OnCreated() {
    if (m_transform) return;
    Publish(this);
    TimelineBehaviour::OnCreated();
    m_playaledirector = GetComponentInChildren<PlayableDirector>(true);
    SetEnabled(false);
}

void BombardBehaviour::OnDestroyed() {
    Withdraw(this);
    TimelineBehaviour::OnDestroyed();
}

void BombardBehaviour::Startup() {
    PlayableDirector* director = m_playaledirector.Get();
    // The flag keeps a repeated call from adding a second stop handler.
    if (!director || subscribed) return;
    subscribed = true;
    // Captures a reference instead of the bare pointer, so the handler does nothing if this
    // component has gone first.
    director->stopped.Add([self = Ref<BombardBehaviour>(this)](PlayableDirector&) {
        if (self) LibraryBase::Destroy(&self->gameObject());
    });
}

bool BombardBehaviour::IsAction() {
    BombardTargetingCamera* targeting = BombardTargetingCamera::Get();
    // The end message that Flying queues serves as the state: the strike counts as running while
    // that message is pending.
    return targeting && MessageQueue::Is(Callback(targeting, &BombardTargetingCamera::funcFlyingTranslateEnd));
}

bool BombardShakeBehaviour::OnEvent(const std::string& eventId) {
    if (eventId != "Shake") return false;
    if (GameCamera* rig = GameCamera::This.Get()) rig->Vibrate().ON(fValue);
    Platform::Vibrate(fValue);
    return true;
}

REGISTER_COMPONENT(BombardBehaviour, TimelineBehaviour);
REGISTER_COMPONENT(BombardShakeBehaviour, TimelineBehaviour);
