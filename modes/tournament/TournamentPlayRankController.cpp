#include "modes/tournament/TournamentPlayRankController.h"

#include "framework/data/LibraryBase.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "modes/tournament/TournamentPlayRankItem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

#include <utility>

namespace {
constexpr float kRowSpacing = 120.0f;
}  // namespace

TournamentPlayRankController* TournamentPlayRankController::Get() {
    if (!This) This = GameObject::FindObjectOfType<TournamentPlayRankController>(true);
    return This.Get();
}

void TournamentPlayRankController::OnCreated() {
    if (created) return;
    created = true;
    Publish(this);
    RectTransformBehaviour::OnCreated();
    if (auto* row = GetComponentInChildren<TournamentPlayRankItem>()) {
        if (RectTransform* rect = row->Transform()) vDefault = rect->anchoredPosition();
        m_sample = &row->gameObject();
        m_sample->SetActive(false);
    }
}

void TournamentPlayRankController::OnDestroyed() {
    Withdraw(this);
    RectTransformBehaviour::OnDestroyed();
}

void TournamentPlayRankController::Clear() {
    for (const Ref<TournamentPlayRankItem>& row : RankItems)
        if (row) LibraryBase::Destroy(&row->gameObject());
    RankItems.clear();
}

void TournamentPlayRankController::Register(TournamentEntryerBehaviour* entryer) {
    if (!entryer) return;
    OnCreated();
    if (!m_sample) return;
    ::Transform* copy = LibraryBase::Create(Transform(), m_sample.Get());
    if (!copy) return;
    auto* row = copy->GetComponent<TournamentPlayRankItem>();
    if (!row) return;
    const float count = static_cast<float>(RankItems.size());
    if (RectTransform* rect = row->Transform()) rect->SetAnchoredPosition(vDefault - Vector2(0.0f, kRowSpacing * count));
    row->Rank(static_cast<int>(RankItems.size()) + 1);
    row->SetPlayer(entryer->IsPlayer());
    row->Set(entryer);
    RankItems.emplace_back(row);
    copy->gameObject().SetActive(true);
}

void TournamentPlayRankController::Sort() {
    for (size_t i = 0; i < RankItems.size(); ++i)
        for (size_t j = i + 1; j < RankItems.size(); ++j)
            if (RankItems[i] && RankItems[j] && RankItems[i]->Score() < RankItems[j]->Score())
                std::swap(RankItems[i], RankItems[j]);
    int rank = 1;
    for (const Ref<TournamentPlayRankItem>& row : RankItems) {
        if (!row) continue;
        if (RectTransform* rect = row->Transform())
            rect->SetAnchoredPosition(Vector2(vDefault.x, vDefault.y - kRowSpacing * static_cast<float>(rank - 1)));
        row->Rank(rank++);
    }
}

TournamentPlayRankItem* TournamentPlayRankController::FindRank(int nRank) {
    TournamentPlayRankController* panel = Get();
    if (!panel) return nullptr;
    for (const Ref<TournamentPlayRankItem>& row : panel->RankItems)
        if (row && row->Rank() == nRank) return row.Get();
    return nullptr;
}

int TournamentPlayRankController::GetPlayerRank() {
    TournamentPlayRankController* panel = Get();
    if (!panel) return 0;
    for (const Ref<TournamentPlayRankItem>& row : panel->RankItems)
        if (row && row->IsPlayer()) return row->Rank();
    return 0;
}

int TournamentPlayRankController::GetPlayerRankGold() {
    switch (GetPlayerRank()) {
        case 1: return 500;
        case 2: return 200;
        default: return 100;
    }
}

REGISTER_COMPONENT(TournamentPlayRankController, RectTransformBehaviour);
