/*
 * Finds its roulette once at creation; a click then plays the focused figure's death and leaves
 * the rest to the roulette through a delayed message. The pin's enabled state doubles as the click
 * guard: the click stops the pin, so further clicks have no effect while it stays stopped.
 */
#include "meta/outcome/ButtonRouletteShoot.h"

#include "framework/messages/MessageQueue.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewNotOnline.h"
#include "meta/outcome/FinishRouletteHumanoid.h"
#include "meta/outcome/FinishRoulettePin2Step.h"
#include "meta/outcome/FinishRouletteStep1.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

void ButtonRouletteShoot::OnCreated() {
    ButtonBehaviour::OnCreated();
    // The roulette of the button's own view first: a view still closing may hold another.
    if (ViewRewardLegacy* view = GetComponentInParent<ViewRewardLegacy>(true))
        m_roulette = view->GetComponentInChildren<FinishRouletteStep1>(true);
    if (!m_roulette) m_roulette = GameObject::FindObjectOfType<FinishRouletteStep1>(true);
}

bool ButtonRouletteShoot::ONCLICK() {
    FinishRouletteStep1* roulette = m_roulette.Get();
    FinishRoulettePin2Step* pin = roulette ? roulette->Pin2Step() : nullptr;
    if (!roulette || !roulette->enabled() || !pin || !pin->enabled()) return true;
    // Checked before the figure dies, so an offline click changes neither figure nor pin and can
    // be repeated.
    if (!Platform::IsInternet()) {
        ViewNotOnline::ON();
        return true;
    }
    if (FinishRouletteHumanoid* target = roulette->GetFocus()) {
        target->Grayscale();
        target->Blood();
        if (Animator* animator = target->Animator()) animator->Play("Death");
        target->Broken();
    }
    pin->Stop();
    // Stop tests its own conditions again when the message arrives, so a roulette disabled within
    // that second requests no video.
    MessageQueue::ON(Callback(roulette, &FinishRoulette::funcStop), 1.0f);
    return true;
}

REGISTER_COMPONENT(ButtonRouletteShoot, ButtonBehaviour);
