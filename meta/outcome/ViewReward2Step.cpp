/*
 * Splits the reward view into two layers and moves between them. Set-up runs on top of the base
 * view's, then swaps or hides the parts that do not suit a challenge or hard level. Next is the
 * single way forward: which layer is active decides whether it turns the page, opens the pickup or
 * leaves.
 */
#include "meta/outcome/ViewReward2Step.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "meta/outcome/FinishRouletteStep1.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/StageProgress.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

void ViewReward2Step::OnCreated() {
    ViewRewardLegacy::OnCreated();
    m_roulette = GetComponentInChildren<FinishRouletteStep1>(true);
    m_preview = GetComponentInChildren<::RewardPreview>(true);
}

void ViewReward2Step::OnBegin() {
    // The base set-up comes first: it hides the picture and queues its return only outside these
    // two modes, so the hiding below lasts.
    ViewRewardLegacy::OnBegin();
    const bool challenge = CGame::IsChellange();
    const bool hardLevel = CGame::IsHardLevel();
    // A hard level takes precedence if both modes hold. The reference is dropped along with the
    // destroyed subject.
    if (::Transform* subject = m_subject.Get(); subject && (hardLevel || challenge)) {
        LibraryBase::Create(&transform(), hardLevel ? "Finish-Subjects/FinishSubject-HardLevel"
                                                    : "Finish-Subjects/FinishSubject-Challenge");
        LibraryBase::Destroy(&subject->gameObject());
        m_subject.Reset();
    }
    if (challenge || hardLevel) {
        if (StageProgress* progress = GetComponentInChildren<StageProgress>(true))
            if (Text* caption = progress->m_stage_level.Get()) LibraryBase::Inactive(&caption->gameObject());
        if (::RewardPreview* picture = m_preview.Get()) LibraryBase::Inactive(&picture->gameObject());
    }
}

bool ViewReward2Step::Next() {
    GameObject* step2 = m_layerStep2.Get();
    // The second layer's own active flag is the record of the current step; no separate counter
    // has to be kept in line with it.
    if (!step2 || step2->activeSelf()) {
        NextStage();
        return true;
    }
    // A full picture goes straight to the pickup and leaves step 1 on screen, so the second layer
    // never opens for it.
    if (const ::RewardPreview* picture = m_preview.Get(); picture && picture->Value() >= 1.0f) {
        ViewRewardPickup::ON(m_asset);
        return false;
    }
    if (GameObject* step1 = m_layerStep1.Get()) step1->SetActive(false);
    step2->SetActive(true);
    return false;
}

REGISTER_COMPONENT(ViewReward2Step, ViewRewardLegacy, FIELD(ViewReward2Step, m_layerStep1),
                   FIELD(ViewReward2Step, m_layerStep2), FIELD(ViewReward2Step, m_subject));
