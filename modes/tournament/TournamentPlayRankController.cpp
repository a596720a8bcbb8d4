#include "modes/tournament/TournamentPlayRankController.h"

#include "framework/data/LibraryBase.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "studio/services/IoGameManager.h"

#include <string>

#include <utility>


namespace {
constexpr int kNameDraws = 100;
constexpr size_t kNameLength = 6;
constexpr float kRowSpacing = 120.0f;
}  // namespace

void TournamentPlayRankItem::OnBegin() {
    RectTransformBehaviour::OnBegin();
    if (isStart) return;
    TournamentEntryerBehaviour* entryer = m_entryerbehaviour.Get();
    if (entryer && entryer->IsPlayer()) return;
    std::string name;
    for (int draw = 0; draw < kNameDraws; ++draw) {
        name = IoGameManager::GetRandomName();
        if (!name.starts_with("Player")) break;
    }
    if (name.size() > kNameLength) name.resize(kNameLength);
    if (Text* text = m_name.Get()) text->text = name;
    if (entryer) entryer->SetName(name);
    isStart = true;
}

std::string TournamentPlayRankItem::Name() const {
    const Text* text = m_name.Get();
    return text ? text->text : std::string();
}

void TournamentPlayRankItem::Rank(int value) {
    nRank = value;
    if (Text* text = m_rank.Get()) text->text = std::to_string(value);
    if (GameObject* crown = m_crown.Get()) crown->SetActive(value == 1);
}

void TournamentPlayRankItem::Set(TournamentEntryerBehaviour* entryer) {
    if (!entryer) return;
    m_entryerbehaviour = entryer;
    OnBegin();
}

void TournamentPlayRankItem::OnHit() {
    ++nScore;
    if (Text* text = m_score.Get()) text->text = std::to_string(nScore);
    if (TournamentPlayRankController* panel = TournamentPlayRankController::Get()) panel->Sort();
}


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
    entryer->Set(row);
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
REGISTER_COMPONENT(TournamentPlayRankItem, RectTransformBehaviour, FIELD(TournamentPlayRankItem, m_rank),
                   FIELD(TournamentPlayRankItem, m_score), FIELD(TournamentPlayRankItem, m_name),
                   FIELD(TournamentPlayRankItem, m_crown));
