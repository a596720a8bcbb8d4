/*
 * A press pays first and leaves later: ONCLICK hands out gold and coins at once, then queues
 * funcClose and the advertising calls and closes the roulette. When its time comes, funcClose
 * picks the next stop from the game mode and the reward picture. The queued close also marks that
 * a press was already taken.
 */
#include "meta/outcome/RewardContinue.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/economy/Gold.h"
#include "meta/outcome/FinishRoulette.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "stage/level/RVName.h"
#include "stage/level/StageBehaviour.h"

bool RewardContinue::ONCLICK() {
    const Callback close(this, &RewardContinue::funcClose);
    // Any of these conditions drops the press without paying: a pickup view about to open, a
    // button already used, no running stage, a close already queued or a roulette that is not
    // enabled. The press still counts as handled.
    if (MessageQueue::Is(Callback(&ViewRewardPickup::funcON)) || !enabled() || !StageBehaviour::Get() ||
        MessageQueue::Is(close) || !FinishRoulette::IsEnable())
        return true;
    // Read once and before the roulette is closed below, so that the gold and the coins derive
    // from the same amount.
    const int gold = FinishRoulette::This->GetGold(false);
    Gold::Take(transform().position(), gold);
    ViewRewardLegacy::PayMetaCoin(gold);
    MessageQueue::ON(close, 2.0f);
    // The two advertising calls come after the move on has begun, which may already have
    // closed the view; they use nothing of the button.
    if (TessellonEventListener::IsConnect()) {
        if (CGame::IsChellange()) MessageQueue::ON(Callback::Outliving(this, &RewardContinue::funcAd), 2.1f);
        MessageQueue::ON(Callback::Outliving(this, &RewardContinue::funcDeclined), 2.1f);
    }
    FinishRoulette::Close();
    SetEnabled(false);
    return true;
}

void RewardContinue::funcClose(Var, Var) {
    CGame* game = ApplicationBehaviourBase::GetGame();
    if (!game) return;
    if (GameBehaviour::nPreMode == MODE::CHALLENGE) {
        game->ChallengeNextStage();
        return;
    }
    if (CGame::IsTournament() || CGame::IsHardLevel()) {
        game->StageLoad();
        return;
    }
    ViewRewardLegacy* view = GetComponentInParent<ViewRewardLegacy>(true);
    if (view && !CGame::IsChellange()) view->WeaponFillYield();
    // The picture runs 0.2 ahead of the yield it was set from: a yield of 0.8 shows as 1.0, so
    // this level already leads to the pickup.
    if (!RewardPreview::IsComplete()) game->NextStage(true);
    else if (ViewRewardLegacy* open = ViewRewardLegacy::ThisLegacy.Get()) ViewRewardPickup::ON(open->GetAsset());
}

void RewardContinue::funcAd(Var, Var) { PublisherSdk::ShowInterstitial(); }

void RewardContinue::funcDeclined(Var, Var) { PublisherSdk::RewardedVideoDeclined(RVName::End_Level_Winning); }

REGISTER_COMPONENT(RewardContinue, ButtonClose);
