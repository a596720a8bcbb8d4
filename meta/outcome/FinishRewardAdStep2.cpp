/*
 * A click passes through the view, picture and connection checks before it requests the video; the
 * callback then stores the progress, moves the picture and lets the view leave. The view is looked
 * up afresh in both steps, so a callback without one does nothing.
 */
#include "meta/outcome/FinishRewardAdStep2.h"

#include "framework/app/GameBehaviour.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewNotOnline.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/ViewReward2Step.h"
#include "platform/content/ComponentRegistry.h"
#include "stage/level/RVName.h"

bool FinishRewardAdStep2::ONCLICK() {
    ViewReward2Step* view = GetComponentInParent<ViewReward2Step>(true);
    const RewardPreview* picture = view ? view->RewardPreview() : nullptr;
    if (!view || (picture && picture->enabled()) || !enabled()) return true;
    if (!Platform::IsInternet()) {
        ViewNotOnline::ON();
        return true;
    }
    // Switched off before the request, so a second click cannot ask twice; the offline return
    // above leaves the button usable.
    SetEnabled(false);
    if (CGame::IsChellange() || CGame::IsHardLevel()) return true;
    TessellonEventListener::Ad(RVName::Gift_Progression, Callback(this, &FinishRewardAdStep2::funcReward));
    return true;
}

void FinishRewardAdStep2::funcReward(Var, Var) {
    ViewReward2Step* view = GetComponentInParent<ViewReward2Step>(true);
    if (!view) return;
    if (!CGame::IsChellange() && !CGame::IsHardLevel()) view->WeaponFillYield();
    // Counts from the value shown now, so 0.4 becomes 0.6.
    if (RewardPreview* picture = view->RewardPreview()) picture->Set(picture->Value() + 0.2f);
    view->Next(1.0f);
}

REGISTER_COMPONENT(FinishRewardAdStep2, ButtonBehaviour);
