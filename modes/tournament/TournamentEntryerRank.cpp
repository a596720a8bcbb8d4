/*
 * Fills one podium place from the live ranking, once, when the place is created. It looks up the
 * row with nRank, takes the name from that row and the flag, kills and skin from the row's
 * contestant, then builds the model through Change. The ranking panel and its contestants must
 * therefore still exist and be in final order at that moment; later changes do not reach the
 * podium.
 */
#include "modes/tournament/TournamentEntryerRank.h"

#include "framework/components/WeaponHelper.h"
#include "framework/data/LibraryBase.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentRankReward.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/MeshOutline.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/LAYER.h"

void TournamentEntryerRank::OnCreated() {
    // A second creation call would build the model again, so only the first one does the work.
    if (created) return;
    created = true;
    TransformBehaviour::OnCreated();
    m_animator = GetComponentInChildren<Animator>();
    TournamentPlayRankItem* row = TournamentPlayRankController::FindRank(nRank);
    // Leaves before the reward is written too, so a place without a row keeps its template text
    // there as well.
    if (!row) return;
    if (GameObject* arrow = m_arrow.Get()) arrow->SetActive(row->IsPlayer());
    TournamentEntryerBehaviour* entryer = row->GetEntryer();
    // Each part is filled on its own: a row without a contestant still gives the name and the
    // gold, and a missing text or image only skips itself.
    if (entryer && m_flag && entryer->m_flag) m_flag->sprite = entryer->m_flag->sprite;
    if (m_name) m_name->text = row->Name();
    if (entryer && m_kills) m_kills->text = std::to_string(entryer->GetKills());
    if (entryer) Change(entryer->GetSource());
    if (m_reward) m_reward->text = LibraryBase::NumberFormat(TournamentRankReward::Get(nRank));
}

void TournamentEntryerRank::Change(const std::string& source) {
    if (!source.empty()) {
        const std::string path = "Character/Tourna_Character/" + source + " Variant";
        const GameObject* sample = Resources::Load<GameObject>(path);
        // Checked before anything is destroyed, so a failed load cannot leave the place without a
        // model.
        if (!sample) {
            Log::Warning("TournamentEntryerRank: no model template \"%s\"; the place keeps its model", path.c_str());
        } else {
            Vector3 scale(1.0f);
            Ref<AnimatorController> controller;
            // Scale and controller are saved before the old model goes. The controller is taken
            // over from that model, not loaded by path as for a contestant in the match, so the
            // podium keeps the one set up in its template.
            if (Animator* old = m_animator.Get()) {
                scale = old->transform().localScale;
                controller = old->runtimeAnimatorController();
                LibraryBase::Destroy(&old->gameObject());
            }
            m_animator.Reset();
            if (::Transform* model =
                    LibraryBase::Create(Transform(), Vector3(0.0f), Rotation::Identity(), scale, sample)) {
                if (Animator* animator = model->GetComponentInChildren<Animator>(true)) {
                    // Without an old controller the new model keeps its own, and no idle state is
                    // requested from it.
                    if (controller) {
                        animator->SetRuntimeAnimatorController(controller.Get());
                        animator->Play("Tourna_Rifle_Idle");
                    }
                    m_animator = animator;
                }
                if (MeshOutline* outline = model->GetComponentInChildren<MeshOutline>(true))
                    LibraryBase::Destroy(outline);
                LibraryBase::SetLayer(model, LAYER::PREVIEW, true);
            }
        }
    }
    // Done after any model change, and also when there was none, so mounts that came with a new
    // model are hidden too.
    for (WeaponHelper* mount : GetComponentsInChildren<WeaponHelper>(true)) mount->gameObject().SetActive(false);
}

REGISTER_COMPONENT(TournamentEntryerRank, TransformBehaviour, FIELD(TournamentEntryerRank, nRank),
                   FIELD(TournamentEntryerRank, m_arrow), FIELD(TournamentEntryerRank, m_flag),
                   FIELD(TournamentEntryerRank, m_name), FIELD(TournamentEntryerRank, m_reward),
                   FIELD(TournamentEntryerRank, m_kills));
