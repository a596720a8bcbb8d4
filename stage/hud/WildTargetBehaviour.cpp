/*
 * Turns a live-target count into the counter text, the boss marker and the two cleared marks.
 * SetTargets gathers the situation from the take controller, the stage and the human count, and
 * Draw applies it. nTotals is not part of that situation, so SetTotals has to come before the draw
 * that relies on it. Once shown, the boss marker changes the counting in later draws until Reset
 * hides it.
 */
#include "stage/hud/WildTargetBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HumanBehaviour.h"

#include <algorithm>
#include <string>

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* found = object.Get(); found && found->activeSelf() != shown) found->SetActive(shown);
}

bool IsShown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

void PlaceX(RectTransform* rect, float x, float y) {
    if (rect) rect->SetAnchoredPosition(Vector2(x, y));
}

}  // namespace

void WildTargetBehaviour::OnCreated() {
    Published::OnCreated();
    if (!m_text)
        if (RectTransform* panel = m_panel.Get()) m_text = panel->gameObject().GetComponentInChildren<::Text>(true);
}

void WildTargetBehaviour::SetTargets(int value) {
    TakeController* takes = TakeController::This.Get();
    TakeBehaviour* take = takes ? takes->Current() : nullptr;
    if (!take) return;
    StageBehaviour* stage = StageBehaviour::Get();
    Situation situation;
    situation.live = value;
    situation.humansAlive = HumanBehaviour::GetLifes();
    situation.bossPosition = take->IsBoss();
    situation.bossCleared = stage && stage->IsBossClear();
    situation.mayShow = takes->nIndex > 0 && !ViewRewardLegacy::Is();
    Draw(situation);
}

void WildTargetBehaviour::Draw(const Situation& situation) {
    // An unset m_transform means creation has not run yet, so the text is looked up here before it
    // is needed.
    if (!m_transform) OnCreated();
    RectTransform* panel = m_panel.Get();
    const Vector2 panelAt = panel ? panel->anchoredPosition() : Vector2(0.0f);
    if (situation.bossPosition && situation.humansAlive > 0) {
        PlaceX(panel, -kSideX, panelAt.y);
        Show(m_boss, true);
    }
    // Read after the step above, so a marker shown in this very call already counts.
    const bool marker = IsShown(m_boss);
    const int totals = nTotals;
    const int live = situation.live;
    const bool cleared = situation.bossCleared;

    int done = std::max(totals - live, 0);
    int of = totals;
    // The boss is part of the totals but not of the figure after the slash: totals 5 with live 3
    // gives 2/4.
    if (situation.bossPosition && !cleared) {
        of = totals - 1;
    } else if (marker) {
        // The boss is down or the marker remains from an earlier draw: totals 5 with live 1 gives
        // 3/4.
        done = std::max(totals - 1 - live, 0);
        of = totals - 1;
    }
    if (::Text* text = m_text.Get()) text->text = std::to_string(done) + "/" + std::to_string(of);

    // While the marker shows and the boss is not cleared, one live target may remain: the boss
    // itself.
    const bool clear = marker ? (cleared ? live <= 0 : live <= 1) : live <= 0;
    Show(m_clear, clear);
    Show(m_boss_clear, marker && cleared);

    // Must follow the showing of the marker, because OnActivated centres the panel when no marker
    // is up.
    if (situation.mayShow && totals > 0) Active();

    RectTransform* bossRect = m_boss ? RectTransform::Of(&m_boss->transform()) : nullptr;
    const float panelY = panel ? panel->anchoredPosition().y : 0.0f;
    // With fewer than two humans alive the marker moves to the centre and the counter panel is
    // hidden.
    const bool alone = marker && situation.humansAlive < 2;
    PlaceX(bossRect, alone ? 0.0f : kSideX, panelY);
    if (panel) Show(Ref<GameObject>(&panel->gameObject()), !alone);
}

void WildTargetBehaviour::Active() {
    if (CGame::IsWild() && !gameObject().activeSelf()) gameObject().SetActive(true);
}

void WildTargetBehaviour::Inactive() {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void WildTargetBehaviour::Reset() {
    Show(m_boss, false);
    Show(m_boss_clear, false);
    Show(m_clear, false);
    Inactive();
}

void WildTargetBehaviour::OnActivated() {
    if (!StageBehaviour::Get() || IsShown(m_boss)) return;
    if (RectTransform* panel = m_panel.Get()) PlaceX(panel, 0.0f, panel->anchoredPosition().y);
}

REGISTER_COMPONENT(WildTargetBehaviour, RectTransformBehaviour, FIELD(WildTargetBehaviour, m_panel),
                   FIELD(WildTargetBehaviour, m_boss), FIELD(WildTargetBehaviour, m_clear),
                   FIELD(WildTargetBehaviour, m_boss_clear));
