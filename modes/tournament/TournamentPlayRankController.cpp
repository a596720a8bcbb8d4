/*
 * Keeps the live ranking of a match. Register clones the hidden template row for a contestant and
 * links the two; from then on a contestant's kill reaches its row's OnHit, which raises the score
 * and has the panel sort, move and renumber the rows. The static queries read the ranks stored in
 * the rows, so they reflect the last Sort. Both types set themselves up on first use, because they
 * can be called before their creation callback.
 */
#include "modes/tournament/TournamentPlayRankController.h"

#include "framework/components/Unoutline.h"
#include "framework/data/LibraryBase.h"
#include "modes/tournament/TournamentEntryerBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "studio/services/IoGameManager.h"

#include <utility>

namespace {
// The static panel reference outlasts a run and is therefore dropped on a run reset.
const bool reset [[maybe_unused]] = RunReset::Register([] { TournamentPlayRankController::This.Reset(); });

constexpr int nameDraws = 100;
constexpr size_t nameLength = 6;
}  // namespace

// ---- row ----

void TournamentPlayRankItem::OnCreated() {
    RectTransformBehaviour::OnCreated();
    SetUp();
}

void TournamentPlayRankItem::SetUp() {
    // Rank and SetPlayer call this as well, since Register styles a copy while it is still
    // inactive. The flag keeps texts and outlines from being collected twice.
    if (isSetUp) return;
    isSetUp = true;
    // A row cloned from the inactive template is set up before it is shown: its own
    // switches count, not the hierarchy's.
    for (Text* text : GetComponentsInChildren<Text>(true))
        if (text->gameObject().activeSelf() && text->enabled()) Texts.emplace_back(text);
    // Outlines with an Unoutline beside them stay out of the list, so recolouring the row does not
    // touch them.
    for (Outline* outline : GetComponentsInChildren<Outline>(true))
        if (outline->gameObject().activeSelf() && outline->enabled() && !outline->GetComponent<Unoutline>())
            Outlines.emplace_back(outline);
    m_playRankController = GetComponentInParent<TournamentPlayRankController>(true);
}

void TournamentPlayRankItem::OnBegin() {
    const TournamentEntryerBehaviour* entryer = m_entryerbehaviour.Get();
    // The player's row keeps the name in its text, and its isStart stays false. This works only if
    // the contestant was linked beforehand.
    if (isStart || (entryer && entryer->IsPlayer())) return;
    std::string name;
    // Names starting with "Player" are drawn again, at most 100 times; then the last one is used
    // as it is.
    for (int draw = 0; draw < nameDraws; ++draw) {
        name = IoGameManager::GetRandomName();
        if (!name.starts_with("Player")) break;
    }
    // "Alexander" becomes "Alexan"; shorter names stay unchanged.
    if (name.size() > nameLength) name.resize(nameLength);
    if (Text* text = m_name.Get()) text->text = name;
    if (TournamentEntryerBehaviour* contestant = m_entryerbehaviour.Get()) contestant->SetName(name);
    isStart = true;
}

void TournamentPlayRankItem::PlaceX() {
    // Changes only the x and keeps the y, which the panel sets from the rank.
    if (RectTransform* rect = Transform()) rect->SetAnchoredPosition(Vector2(RowX(), rect->anchoredPosition().y));
}

void TournamentPlayRankItem::Rank(int rank) {
    SetUp();
    nRank = rank;
    if (Text* text = m_rank.Get()) text->text = std::to_string(rank);
    PlaceX();
    if (GameObject* crown = m_crown.Get()) crown->SetActive(rank == 1);
}

void TournamentPlayRankItem::SetPlayer(bool option) {
    SetUp();
    isPlayer = option;
    if (GameObject* glow = m_outglow.Get()) glow->SetActive(option);
    if (option) Set(LibraryBase::Color("FFF000"), LibraryBase::Color("DD0009"));
    else Set(::Color{1.0f, 1.0f, 1.0f, 1.0f}, LibraryBase::Color("525252"));
    PlaceX();
}

void TournamentPlayRankItem::Set(Color textColor, Color outlineColor) {
    for (const Ref<Text>& text : Texts)
        if (Text* t = text.Get()) t->color = textColor;
    for (const Ref<Outline>& outline : Outlines)
        if (Outline* o = outline.Get()) o->effectColor = outlineColor;
}

void TournamentPlayRankItem::Set(TournamentEntryerBehaviour* entryerbehaviour) {
    // A null contestant does not undo an existing link.
    if (entryerbehaviour) m_entryerbehaviour = entryerbehaviour;
}

void TournamentPlayRankItem::OnHit() {
    ++nScore;
    if (Text* text = m_score.Get()) text->text = std::to_string(nScore);
    // The score is raised first, because Sort compares the new value. A row without a panel still
    // counts.
    if (TournamentPlayRankController* panel = m_playRankController.Get()) panel->Sort();
}

std::string TournamentPlayRankItem::Name() const {
    const Text* text = m_name.Get();
    return text ? text->text : std::string();
}

// ---- panel ----

TournamentPlayRankController* TournamentPlayRankController::Get() {
    // The search includes inactive objects, so the ranking can still be read when the panel is
    // hidden.
    if (!This) This = GameObject::FindObjectOfType<TournamentPlayRankController>(true);
    return This.Get();
}

void TournamentPlayRankController::OnCreated() {
    RectTransformBehaviour::OnCreated();
    SetUp();
}

void TournamentPlayRankController::SetUp() {
    if (isSetUp) return;
    // Set before the template is looked for, so a panel without one warns once and later
    // registrations simply add no row.
    isSetUp = true;
    This = this;
    TournamentPlayRankItem* sample = nullptr;
    for (TournamentPlayRankItem* row : GetComponentsInChildren<TournamentPlayRankItem>(true))
        if (row->gameObject().activeSelf()) {
            sample = row;
            break;
        }
    if (!sample) {
        Log::Warning("TournamentPlayRankController: [%s] has no active template row; no contestant gets a row",
                     gameObject().name.c_str());
        return;
    }
    // The template's position becomes first place, from which the other rows are measured.
    if (RectTransform* rect = sample->Transform()) vDefault = rect->anchoredPosition();
    // Copies of an inactive template start inactive, which lets Register finish a row before it is
    // shown.
    sample->gameObject().SetActive(false);
    m_sample = &sample->gameObject();
}

void TournamentPlayRankController::OnDestroyed() {
    // Clears the reference only if it still points here, so another panel that has taken its place
    // is kept.
    if (This.Raw() == this) This.Reset();
    RectTransformBehaviour::OnDestroyed();
}

Vector2 TournamentPlayRankController::RowPosition(int rank) const {
    // Rank 1 stands at vDefault and rank 3 two RowSpacing lower.
    return Vector2(vDefault.x, vDefault.y - RowSpacing * static_cast<float>(rank - 1));
}

void TournamentPlayRankController::Clear() {
    for (const Ref<TournamentPlayRankItem>& row : RankItems)
        if (row) Object::Destroy(&row->gameObject());
    // The template is not in this list, so new rows can be registered after clearing.
    RankItems.clear();
}

void TournamentPlayRankController::Register(TournamentEntryerBehaviour* playerbehaviour) {
    if (!playerbehaviour) return;
    SetUp();
    const GameObject* sample = m_sample.Get();
    if (!sample) return;
    GameObject* copy = GameObject::Instantiate(*sample, Transform());
    TournamentPlayRankItem* row = copy ? copy->GetComponent<TournamentPlayRankItem>() : nullptr;
    if (!row) return;
    copy->transform().localPosition = Vector3(0.0f);
    copy->transform().localScale = Vector3(1.0f);
    // The count is taken before the row is added: with three rows present, the new one gets rank 4
    // and the fourth position.
    const int count = static_cast<int>(RankItems.size());
    if (RectTransform* rect = row->Transform()) rect->SetAnchoredPosition(RowPosition(count + 1));
    row->Rank(count + 1);
    row->SetPlayer(playerbehaviour->IsPlayer());
    // Linking also names the row and sets the contestant's name and flag, so it comes before the
    // row is switched on.
    playerbehaviour->Set(row);
    RankItems.emplace_back(row);
    copy->SetActive(true);
}

void TournamentPlayRankController::Sort() {
    for (size_t i = 0; i < RankItems.size(); ++i)
        for (size_t j = i + 1; j < RankItems.size(); ++j) {
            const TournamentPlayRankItem* a = RankItems[i].Get();
            const TournamentPlayRankItem* b = RankItems[j].Get();
            // Highest score first. Equal scores are not swapped with each other, yet a tie can
            // change order when a third row passes it: A 3, B 3, C 4 becomes C 4, B 3, A 3.
            if (a && b && a->Score() < b->Score()) std::swap(RankItems[i], RankItems[j]);
        }
    int rank = 1;
    for (const Ref<TournamentPlayRankItem>& row : RankItems) {
        TournamentPlayRankItem* item = row.Get();
        // Rows that no longer exist use up no number, so the ranks stay free of gaps.
        if (!item) continue;
        // The position comes before Rank, which then puts in the row's own x through PlaceX. In
        // the other order that x would be overwritten.
        if (RectTransform* rect = item->Transform()) rect->SetAnchoredPosition(RowPosition(rank));
        item->Rank(rank++);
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
    // 0 stands for no panel or no player row; real ranks start at 1.
    if (!panel) return 0;
    for (const Ref<TournamentPlayRankItem>& row : panel->RankItems)
        if (row && row->IsPlayer()) return row->Rank();
    return 0;
}

int TournamentPlayRankController::GetPlayerRankGold() {
    switch (GetPlayerRank()) {
        case 1: return 500;
        case 2: return 200;
        // Covers third place and below, and also rank 0, so the player gets 100 even when no rank
        // can be found.
        default: return 100;
    }
}

REGISTER_COMPONENT(TournamentPlayRankItem, RectTransformBehaviour, FIELD(TournamentPlayRankItem, m_rank),
                   FIELD(TournamentPlayRankItem, m_score), FIELD(TournamentPlayRankItem, m_name),
                   FIELD(TournamentPlayRankItem, m_crown), FIELD(TournamentPlayRankItem, m_outglow));
REGISTER_COMPONENT(TournamentPlayRankController, RectTransformBehaviour);
