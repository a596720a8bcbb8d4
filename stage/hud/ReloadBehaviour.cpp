/*
 * Fills an image frame by frame from empty, then queues a message that hides the object.
 * Activation resets the fill, so the same object can be shown again for the next reload.
 */
#include "stage/hud/ReloadBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "stage/targets/WildBalanceController.h"

void ReloadBehaviour::OnActivated() {
    RectTransformBehaviour::OnActivated();
    if (Image* fill = m_fillAmount.Get()) fill->SetFillAmount(0.0f);
}

void ReloadBehaviour::Tick() {
    Image* fill = m_fillAmount.Get();
    if (!fill) return;
    float growth = Time::deltaTime;
    if (const WildBalanceController* balance = WildBalanceController::Get()) {
        const float reload = balance->GetReloadTime();
        // The step is the frame's share of the reload: 0.02 s of a 2 s reload adds 0.01. The test
        // avoids dividing by zero.
        growth = reload > 0.0f ? Time::deltaTime / reload : 0.0f;
    }
    fill->SetFillAmount(fill->fillAmount() + growth);
    if (fill->fillAmount() < 1.0f) return;
    // One hiding at a time, however many frames the indicator stays full.
    const Var self = Var::Box(Ref<GameObject>(&gameObject()));
    // This callback is bound to no object, so the one to hide travels as the message's parameter.
    const Callback hide(&LibraryBase::funcInactive);
    if (!MessageQueue::Is(hide, self)) MessageQueue::ON(hide, self, {}, kHideDelay);
}

REGISTER_COMPONENT(ReloadBehaviour, RectTransformBehaviour, FIELD(ReloadBehaviour, m_fillAmount));
