/*
 * Finds its view at creation and, on a click, lets the view's own Next decide whether anything is
 * reported to the SDK.
 */
#include "meta/outcome/FinishContinueStep2.h"

#include "framework/app/GameBehaviour.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/outcome/ViewReward2Step.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/sdk/PublisherSdk.h"
#include "stage/level/RVName.h"

void FinishContinueStep2::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_view = GetComponentInParent<ViewReward2Step>(true);
}

bool FinishContinueStep2::ONCLICK() {
    ViewReward2Step* view = m_view.Get();
    // Next is called before the connection test, so being offline skips the SDK calls but not the
    // leaving.
    if (!view || !view->Next() || !TessellonEventListener::IsConnect()) return true;
    if (CGame::IsChellange()) PublisherSdk::ShowInterstitial();
    PublisherSdk::RewardedVideoDeclined(RVName::Gift_Progression);
    return true;
}

REGISTER_COMPONENT(FinishContinueStep2, ButtonBehaviour);
