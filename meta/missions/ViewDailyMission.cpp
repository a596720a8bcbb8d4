/*
 * Shows the stored mission slots as rows, pays for claimed rows and for the whole set, and counts
 * down to midnight. Each row fills itself from DailyMission when created; the view collects the
 * rows and derives its count and bonus area from their Done flags. A tap on a full row pays,
 * stores the claim and then has the view recount. The two video buttons act only in their reward
 * callbacks: one pays the bonus once per set, the other draws a new set and rebuilds the view.
 * DailyMission's table has to be filled before the view opens.
 */
#include "meta/missions/ViewDailyMission.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "meta/missions/DailyMission.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"

#include <cstdio>

namespace {
constexpr int kDaySeconds = 86400;

// An unset reference is skipped, so callers need no check of their own.
void Show(const Ref<GameObject>& object, bool option) {
    if (GameObject* shown = object.Get()) shown->SetActive(option);
}

void PlaceX(const Ref<RectTransform>& rect, float x) {
    if (RectTransform* placed = rect.Get()) placed->SetAnchoredPosition({x, placed->anchoredPosition().y});
}

// The stored flag, not the view's state, decides this, so it survives closing the view and is
// reset only with the set, in DailyMission::Clear.
bool BonusTaken() { return PlayerPrefs::GetInt("DailyMission.Total") != 0; }
}  // namespace

// --- the view ---------------------------------------------------------------------

void ViewDailyMission::ON() {
    if (!This) MainUI::Create("DailyMission");
}

void ViewDailyMission::OFF() {
    if (ViewDailyMission* view = This.Get()) LibraryBase::Destroy(&view->gameObject());
    // Cleared at once so that ON called straight afterwards, as the redraw does, creates a new
    // view instead of finding the old one still set.
    This.Reset();
}

void ViewDailyMission::OnCreated() {
    Published::OnCreated();
    Items.clear();
    // The number of rows found here is the total that the count, the fill and the all-claimed test
    // use, not DailyMission::nMissionCount.
    for (DailyMissionItem* row : GetComponentsInChildren<DailyMissionItem>()) Items.emplace_back(row);
}

void ViewDailyMission::OnBegin() {
    ViewBehaviour::OnBegin();
    Gold::ONAndFore();
    OnComplete();
    RewardButtonActive(BonusTaken());
    // Opening the view acknowledges the badge: it is taken off the HUD, and the stored flag is
    // cleared with it so the two agree.
    InterfaceEventListener::DailyMissionAlert(false);
    PlayerPrefs::SetInt("DailyMission.Alert", 0);
    InterfaceEventListener::CrossPromo(false);
}

void ViewDailyMission::OnDestroyed() {
    Published::OnDestroyed();
    InterfaceEventListener::CrossPromo(true);
}

int ViewDailyMission::GetDoneCount() const {
    int done = 0;
    // The condition adds 1 for a claimed row and 0 otherwise; a reference that no longer holds a
    // row also adds 0.
    for (const Ref<DailyMissionItem>& row : Items) done += row && row->IsDone();
    return done;
}

bool ViewDailyMission::IsAllComplete() const { return GetDoneCount() == static_cast<int>(Items.size()); }

void ViewDailyMission::OnComplete() {
    const int done = GetDoneCount();
    const int rows = static_cast<int>(Items.size());
    if (::Text* info = m_info.Get()) info->text = std::to_string(done) + "/" + std::to_string(rows);
    // Two claimed rows of three give "2/3" and a fill of about 0.67. The test avoids dividing by
    // zero when there are no rows.
    if (::Image* fill = m_value.Get()) fill->SetFillAmount(rows > 0 ? static_cast<float>(done) / static_cast<float>(rows) : 0.0f);
    // Tested first because the rows stay claimed after the bonus is paid, so IsAllComplete would
    // still hold and the bonus would be shown as ready again.
    if (BonusTaken()) {
        Show(m_button_lock, false);
        Show(m_button_done, true);
    } else if (IsAllComplete()) {
        Show(m_button_lock, false);
        Show(m_button_complete, true);
    }
}

void ViewDailyMission::OnReward() {
    Show(m_button_complete, false);
    Show(m_button_done, true);
    RewardButtonActive(true);
}

// Showing the button moves both texts 180 units to the left, from -142 to -322 and from 276 to 96;
// hiding it moves them back. The positions are absolute, so repeated calls do not add up.
void ViewDailyMission::RewardButtonActive(bool option) {
    PlaceX(m_text1, option ? -322.0f : -142.0f);
    PlaceX(m_text2, option ? 96.0f : 276.0f);
    Show(m_button_reward, option);
}

// --- a row ------------------------------------------------------------------------

void DailyMissionItem::OnCreated() {
    ButtonBehaviour::OnCreated();
    const int value = DailyMission::GetValue(index);
    const int max = DailyMission::GetMax(index);
    if (::Image* icon = m_icon.Get()) {
        const std::string name = DailyMission::GetIconName(index);
        const SpriteAtlas* atlas = m_atlas.Get();
        icon->sprite = atlas && !name.empty() ? atlas->GetSprite(name) : nullptr;
    }
    if (::Text* caption = m_caption.Get()) caption->text = DailyMission::GetCaption(index);
    // A progress of 7 with a target of 10 fills 0.7. A slot without a mission has target 0 and
    // gets an empty bar.
    if (::Image* fill = m_value.Get()) fill->SetFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f);
    if (::Text* info = m_info.Get()) info->text = std::to_string(value) + "/" + std::to_string(max);
    // The claim is tested first, because a claimed row has also reached its target and would
    // otherwise be offered again.
    if (IsDone()) {
        Show(m_button_uncomplete, false);
        Show(m_button_done, true);
    } else if (value >= max) {
        Show(m_button_uncomplete, false);
        Show(m_button_complete, true);
    }
    const std::string reward = "+" + LibraryBase::NumberFormat(DailyMission::GetReward(index));
    for (const Ref<::Text>& text : m_reward)
        if (::Text* shown = text.Get()) shown->text = reward;
}

bool DailyMissionItem::IsDone() const { return DailyMission::IsDone(index); }

bool DailyMissionItem::ONCLICK() {
    Complete();
    return true;
}

void DailyMissionItem::Complete() {
    // A tap anywhere on the row arrives here, whatever its state, so this test is what prevents an
    // early or second payment.
    if (IsDone() || DailyMission::GetValue(index) < DailyMission::GetMax(index)) return;
    Show(m_button_complete, false);
    Show(m_button_done, true);
    const GameObject* from = m_button_complete.Get();
    // The gold starts from the claim button's position, or from the row itself when that button is
    // not set. Hiding the button beforehand does not remove its transform.
    Gold::Take(from ? from->transform().position() : transform().position(), DailyMission::GetReward(index));
    DailyMission::Complete(index);
    // Called after the claim is stored, since the view recounts from the stored flags; earlier,
    // this row would be left out and the last claim would not unlock the bonus.
    if (ViewDailyMission* view = GetComponentInParent<ViewDailyMission>(true)) view->OnComplete();
}

// --- the midnight countdown ---------------------------------------------------------

std::string DailyMissionTimeCount::Left(int hour, int minute, int second) {
    // At 21:30:15 the day has run 77415 seconds, so 8985 remain and the text is "02:29:45".
    // Midnight itself gives "24:00:00". The remainders keep each part to two digits, so a valid
    // time fits the buffer.
    const int s = kDaySeconds - (hour * 3600 + minute * 60 + second);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (s / 3600) % 100, (s / 60) % 60, s % 60);
    return text;
}

void DailyMissionTimeCount::OnCreated() {
    Behaviour::OnCreated();
    m_text = GetComponentInChildren<::Text>(true);
}

void DailyMissionTimeCount::Tick() {
    const std::tm now = Clock::Local();
    const int of = now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
    // Rewrites the text only when the second changes, not on each frame. The initial -1 matches no
    // time of day, so the first tick always writes.
    if (of == shown) return;
    shown = of;
    if (::Text* text = m_text.Get()) text->text = Left(now.tm_hour, now.tm_min, now.tm_sec);
}

// --- the bonus and the redraw ---------------------------------------------------------

bool ButtonDailyMissionReward::ONCLICK() {
    if (!enabled() || BonusTaken()) return true;
    // Disabled before the video is requested, so further taps stop at the test above and do not
    // request another one.
    SetEnabled(false);
    TessellonEventListener::Ad(RVName::DAILY_MISSION, Callback(this, &ButtonDailyMissionReward::funcReward));
    return true;
}

void ButtonDailyMissionReward::funcReward(Var, Var) {
    ViewDailyMission* view = GetComponentInParent<ViewDailyMission>(true);
    // Paid once per set, however many rewards arrive.
    if (!view || BonusTaken()) return;
    // The flag is stored before the payment, so a repeated callback is turned away by the test
    // above. OnReward then updates the area without a recount.
    PlayerPrefs::SetInt("DailyMission.Total", 1);
    Gold::Take(transform().position(), ViewDailyMission::kBonus);
    view->OnReward();
}

bool ButtonDailyMissionReset::ONCLICK() {
    if (!enabled()) return true;
    SetEnabled(false);
    TessellonEventListener::Ad(RVName::RESET_DAILY, Callback(this, &ButtonDailyMissionReset::funcReward));
    return true;
}

void ButtonDailyMissionReset::funcReward(Var, Var) {
    // The order matters: new rows read the slots as they are created, so the set must be drawn
    // first, and ON would do nothing if OFF had not cleared the old view.
    DailyMission::Reset();
    ViewDailyMission::OFF();
    ViewDailyMission::ON();
}

REGISTER_COMPONENT(ViewDailyMission, ViewBehaviour, FIELD(ViewDailyMission, m_value), FIELD(ViewDailyMission, m_info),
                   FIELD(ViewDailyMission, m_button_lock), FIELD(ViewDailyMission, m_button_complete),
                   FIELD(ViewDailyMission, m_button_done), FIELD(ViewDailyMission, m_text1),
                   FIELD(ViewDailyMission, m_text2), FIELD(ViewDailyMission, m_button_reward));
// No code here assigns index, so each row must be given its own; two rows with the same one would
// show and claim the same slot.
REGISTER_COMPONENT(DailyMissionItem, ButtonBehaviour, FIELD(DailyMissionItem, index), FIELD(DailyMissionItem, m_icon),
                   FIELD(DailyMissionItem, m_atlas), FIELD(DailyMissionItem, m_caption), FIELD(DailyMissionItem, m_value),
                   FIELD(DailyMissionItem, m_info), FIELD(DailyMissionItem, m_button_uncomplete),
                   FIELD(DailyMissionItem, m_button_complete), FIELD(DailyMissionItem, m_button_done),
                   FIELD(DailyMissionItem, m_reward));
// The text reference is not listed, because OnCreated looks it up among the children.
REGISTER_COMPONENT(DailyMissionTimeCount, Behaviour);
REGISTER_COMPONENT(ButtonDailyMissionReward, ButtonBehaviour);
REGISTER_COMPONENT(ButtonDailyMissionReset, ButtonBehaviour);
