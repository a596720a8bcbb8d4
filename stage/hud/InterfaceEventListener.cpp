/*
 * Static calls reach the widgets through the reference that OnCreated publishes in This; the
 * helpers fetch it anew, so a call made while there is no HUD ends quietly. Plain panels go
 * straight through Toggle, while others first check the game mode, an A/B switch or the player's
 * state. The scope overlays and the crosshairs exclude each other: SnipeScope1 and SnipeCrossline
 * ask IsScope before drawing, and a scope that opens hides the snipe screen. Several operations
 * come as a pair of overloads, one that shows or hides and one that fills in a value. The func
 * methods take message arguments and pass on to the static operations.
 */
#include "stage/hud/InterfaceEventListener.h"

#include "framework/app/GameBehaviour.h"
#include "framework/app/StageBase.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/Framework.h"
#include "framework/components/UserInterface.h"
#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/FillAmountBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/StickBehaviour.h"
#include "framework/ui/TouchInterface.h"
#include "meta/economy/MetaCoinBehaviour.h"
#include "meta/economy/uiGold.h"
#include "meta/outcome/StageProgress.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOperations.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/aim/PlayerController.h"
#include "stage/aim/ShootAlert.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/ScavengerTargetCounter.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/hud/TimerBehaviour.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "stage/level/CinematicController.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/powerups/BombardBehaviour.h"
#include "stage/powerups/BombardTargetingCamera.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <algorithm>
#include <cstdio>

namespace {

// Hands RunReset a callback that empties This, since a static reference would otherwise carry over
// from one run to the next. The variable exists only so that the registration happens during
// static initialisation.
const bool reset = RunReset::Register([] { InterfaceEventListener::This.Reset(); });

using HUD = InterfaceEventListener;

// The live HUD, or null.
HUD* Hud() { return HUD::This.Get(); }

void Show(const Ref<GameObject>& widget, bool option) {
    if (option) LibraryBase::Active(widget.Get());
    else LibraryBase::Inactive(widget.Get());
}

// Shows or hides the object of a widget component, nothing without the component.
template <class T>
void ShowObjectOf(const Ref<T>& widget, bool option) {
    // Wraps the component's object in a temporary Ref, so that Show serves component fields as
    // well as object fields.
    if (T* component = widget.Get()) Show(Ref<GameObject>(&component->gameObject()), option);
}

// Shows the first `count` objects of a list and hides the others.
void ShowFirst(const std::vector<Ref<GameObject>>& list, int count) {
    // With a count of 2 and five entries, entries 0 and 1 show and 2 to 4 hide. The index is cast
    // to int so that a negative count hides the whole list; compared as unsigned it would become a
    // huge number and show everything.
    for (size_t i = 0; i < list.size(); ++i) Show(list[i], static_cast<int>(i) < count);
}

// A toggle of one widget of the HUD, with no gate.
template <Ref<GameObject> HUD::*widget>
void Toggle(bool option) {
    // The field is a template argument, so one body serves the plain panels below and a field of
    // another type is rejected at compile time.
    if (HUD* hud = Hud()) Show(hud->*widget, option);
}

// A widget of the live HUD; null without the HUD.
template <class T>
T* WidgetOf(Ref<T> HUD::*field) {
    // T is deduced from the field pointer, so callers get a typed result, and their single null
    // test covers both a missing HUD and an empty field.
    const HUD* hud = Hud();
    return hud ? (hud->*field).Get() : nullptr;
}

// Whether a widget of the live HUD is active in the hierarchy.
bool Shown(Ref<GameObject> HUD::*field) {
    // Tests the hierarchy rather than the widget's own flag, so a widget left on under a hidden
    // parent counts as not shown.
    const GameObject* widget = WidgetOf(field);
    return widget && widget->activeInHierarchy();
}

// Whether the stage of a tournament already answers its success test.
bool TournamentWon() {
    StageBehaviour* stage = StageBehaviour::Get();
    // The order of the tests keeps IsSuccess from being called outside tournaments or without a
    // stage.
    return CGame::IsTournament() && stage && stage->IsSuccess();
}

}  // namespace

void InterfaceEventListener::OnCreated() {
    // Published before the base class sets itself up, so code reached from there already finds the
    // HUD.
    This = this;
    FrameworkBehaviour::OnCreated();
    // These two are looked up here because the field list at the end of the file does not carry
    // them.
    m_preview = gameObject().GetComponentInChildren<PreviewBehaviour>(true);
    m_metacoinbehaviour = gameObject().GetComponentInChildren<MetaCoinBehaviour>(true);
}

// --- panels and menus ---------------------------------------------------------

void InterfaceEventListener::PlayView(bool option) { Toggle<&HUD::m_PlayView>(option); }
void InterfaceEventListener::Config(bool option) { Toggle<&HUD::m_config>(option); }
void InterfaceEventListener::Shop(bool option) { Toggle<&HUD::m_shop>(option); }
void InterfaceEventListener::Camp(bool option) { Toggle<&HUD::m_camp>(option); }
void InterfaceEventListener::Challenge(bool option) { Toggle<&HUD::m_challenge>(option); }
void InterfaceEventListener::Home(bool option) { Toggle<&HUD::m_home>(option); }
void InterfaceEventListener::Return(bool option) { Toggle<&HUD::m_return>(option); }
void InterfaceEventListener::Normal(bool option) { Toggle<&HUD::m_normal>(option); }
void InterfaceEventListener::Minigame(bool option) { Toggle<&HUD::m_minigame>(option); }
void InterfaceEventListener::BossScreen(bool option) { Toggle<&HUD::m_boss_screen>(option); }
void InterfaceEventListener::BossLevel(bool option) { Toggle<&HUD::m_boss_level>(option); }
void InterfaceEventListener::StageProgress(bool option) {
    Toggle<&HUD::m_stage_progress>(option);
    // The HUD outlives the levels: the shown bar is given this level's numbers.
    const HUD* hud = Hud();
    GameObject* progress = hud ? hud->m_stage_progress.Get() : nullptr;
    // The leading :: picks the StageProgress class; inside this class the bare name means this
    // method. Hiding skips the refresh, since the numbers are brought up to date at the next
    // showing.
    if (option && progress)
        if (::StageProgress* bar = progress->GetComponentInChildren<::StageProgress>(true)) bar->Refresh();
}
void InterfaceEventListener::Tournament(bool option) { Toggle<&HUD::m_tournament>(option); }
void InterfaceEventListener::TournamentStatus(bool option) { Toggle<&HUD::m_tournament_status>(option); }
void InterfaceEventListener::HardLevel(bool option) { Toggle<&HUD::m_hard_level>(option); }
void InterfaceEventListener::HardLevelAdStart(bool option) { Toggle<&HUD::m_hardlevel_adstart>(option); }
void InterfaceEventListener::HardLevelNoAdStart(bool option) { Toggle<&HUD::m_hardlevel_noadstart>(option); }
void InterfaceEventListener::TargetCounter(bool option) { Toggle<&HUD::m_target_counter>(option); }
void InterfaceEventListener::TapToPlay(bool option) { Toggle<&HUD::m_tap_to_play>(option); }
void InterfaceEventListener::DailyMissionAlert(bool alert) { Toggle<&HUD::m_dailyMissionAlert>(alert); }
void InterfaceEventListener::Bullet(bool option) { Toggle<&HUD::m_bullet>(option); }
void InterfaceEventListener::TargetInfo(bool option) { Toggle<&HUD::m_targetInfo>(option); }
void InterfaceEventListener::SnipeScreen(bool option) { Toggle<&HUD::m_snife_screen>(option); }
void InterfaceEventListener::ShootCancel(bool option) { Toggle<&HUD::m_shoot_cancel>(option); }

void InterfaceEventListener::Roulette(bool option) {
    if (!option || ABTest::Roulette) Toggle<&HUD::m_roulette>(option);
}

// The alert follows its own argument and not option: DailyMission(true) alone also hides the
// alert, because alert defaults to false.
void InterfaceEventListener::DailyMission(bool option, bool alert) {
    if (!Hud()) return;
    Toggle<&HUD::m_dailyMission>(option);
    DailyMissionAlert(alert);
}

void InterfaceEventListener::Main(bool option) {
    if (!Hud()) return;
    Toggle<&HUD::m_main>(option);
    // In a scavenger level the status panel is skipped in both directions and keeps the state it
    // had.
    if (!CGame::IsScavenger()) Status(option);
    Gold(option);
}

// The texts are rewritten whenever the panel is shown, because the widgets still hold those of the
// previous level. Hiding returns early and leaves them alone.
void InterfaceEventListener::Status(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    if (!option) {
        Show(hud->m_status, false);
        return;
    }
    StageBehaviour* stage = StageBehaviour::Get();
    // Without a stage the caption falls back to the LEVEL form.
    const bool challenge = stage && stage->IsChallenge();
    const std::string caption = challenge ? "CHALLENGE " + std::to_string(GameBehaviour::GetChallengeNumber(false))
                                          : "LEVEL " + std::to_string(GameBehaviour::GetStageNumber(false));
    if (Text* text = hud->m_level_text.Get()) text->text = caption;
    Show(hud->m_status, true);

    // Kills of the level group so far over the group's total.
    const int kills = ::StageProgress::Cleared();
    const int total = StageBase::GetTotal(GameBehaviour::GetLevelNumber(true));
    if (Text* text = hud->m_status_text.Get()) text->text = std::to_string(kills) + "/" + std::to_string(total);
    // Both numbers are turned into floats first, as an integer division would drop the fraction:
    // 12 kills of 25 fill 0.48 of the bar.
    if (Image* bar = hud->m_status_bar.Get())
        bar->SetFillAmount(LibraryBase::Divide(static_cast<float>(kills), static_cast<float>(total)));

    // The thumbnails of this group and the next (the last group's next is the first).
    if (GameBehaviour::GetEndLevelIndex() / StageInterface::GetThumbnailGroupCount() <= 0) return;
    // Reached only if the end index holds at least one whole thumbnail group. An end index of 4
    // with a group count of 5 divides to 0, and the pictures stay as they were.
    if (Image* now = hud->m_now_stage.Get()) now->sprite = StageInterface::GetThumbnail(0);
    if (Image* next = hud->m_next_stage.Get()) next->sprite = StageInterface::GetThumbnail(1);
}

void InterfaceEventListener::Gold(bool option) {
    uiGold* gold = WidgetOf(&HUD::m_gold);
    if (!gold) return;
    if (!option) {
        gold->gameObject().SetActive(false);
        return;
    }
    gold->gameObject().SetActive(true);
    if (CanvasBehaviour* canvas = MainUI::Canvas())
        if (RectTransform* top = canvas->Transform()) {
            // The parent is set before the sibling order, because that order counts among the
            // children of the new parent.
            gold->transform().SetParent(top, false);
            gold->transform().SetAsLastSibling();
        }
    // Comes after the change of parent, since a place in the layout is relative to the parent.
    // Without a canvas the counter keeps its parent and is still put back at its default position.
    gold->DefaultPosition();
}

void InterfaceEventListener::BossTargetImage(Sprite* sprite) {
    HUD* hud = Hud();
    if (!hud || !sprite) return;
    if (Image* image = hud->m_boss_target_image.Get()) image->sprite = sprite;
}

bool InterfaceEventListener::IsMain() { return Shown(&HUD::m_main); }

bool InterfaceEventListener::IsSuccess() { return Shown(&HUD::m_SuccessView); }

bool InterfaceEventListener::IsFailed() { return Shown(&HUD::m_FailedView); }

GameObject* InterfaceEventListener::GetTapToPlay() { return WidgetOf(&HUD::m_tap_to_play); }

bool InterfaceEventListener::IsTapToPlay() { return Shown(&HUD::m_tap_to_play); }

GameObject* InterfaceEventListener::GetHardLevel() { return WidgetOf(&HUD::m_hard_level); }

uiGold* InterfaceEventListener::GetGold() { return WidgetOf(&HUD::m_gold); }

StickBehaviour* InterfaceEventListener::GetHintCircle() { return WidgetOf(&HUD::m_hint_circle); }

PreviewBehaviour* InterfaceEventListener::Preview() {
    HUD* hud = Hud();
    if (!hud) return nullptr;
    // An empty m_transform is taken as the sign that OnCreated has not run. Without this call an
    // early caller could get null although the widget exists. Code added to OnCreated must
    // therefore also work when entered from here.
    if (!hud->m_transform) hud->OnCreated();
    return hud->m_preview.Get();
}

// --- scope, snipe screen and buttons -------------------------------------------

GameObject* InterfaceEventListener::GetScope() {
    const HUD* hud = Hud();
    if (!hud) return nullptr;
    const WeaponBehaviour* weapon = WeaponBehaviour::Get();
    // No weapon is treated as NOTHING and ends in the default branch, like the categories not
    // listed. The answer follows the weapon held now, so it can change between two calls.
    switch (weapon ? weapon->Type() : ASSET_CATEGORY::NOTHING) {
        case ASSET_CATEGORY::RIFLE: return hud->m_scope_rifle.Get();
        case ASSET_CATEGORY::SHOTGUN: return hud->m_scope_shotgun.Get();
        case ASSET_CATEGORY::PISTOL: return hud->m_scope_pistol.Get();
        default: return hud->m_scope_sniper.Get();
    }
}

void InterfaceEventListener::Scope(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    GameObject* scope = GetScope();
    // Hiding touches only the current weapon's overlay and does not bring the snipe screen back; a
    // caller that wants it has to call SnipeScreen(true).
    if (!option) {
        LibraryBase::Inactive(scope);
        return;
    }
    SnipeScreen(false);
    // The weapon may have changed since the last showing, so all four overlays are cleared before
    // one is activated. Otherwise the overlay of the earlier weapon could stay up beside the new
    // one.
    for (const Ref<GameObject>& overlay : {hud->m_scope_sniper, hud->m_scope_pistol, hud->m_scope_rifle, hud->m_scope_shotgun})
        Show(overlay, false);
    // A category whose own overlay is not set gets the sniper one.
    LibraryBase::Active(scope ? scope : hud->m_scope_sniper.Get());
}

// IsScope searches the message queue for a callback to exactly this method, so a delayed switch to
// the scope has to be posted through it to be noticed there.
void InterfaceEventListener::funcScope(Var, Var) { Scope(true); }

bool InterfaceEventListener::IsScope() {
    HUD* hud = Hud();
    if (!hud) return false;
    // A waiting switch already counts as scoped, so that crosshair calls made in the meantime do
    // not draw under a scope that is about to open.
    if (MessageQueue::Is(Callback(hud, &InterfaceEventListener::funcScope))) return true;
    const GameObject* scope = GetScope();
    return scope && scope->activeInHierarchy();
}

// Forces the idle look with no crossline. Unlike SnipeScope1 it asks neither for the scope nor for
// a won tournament.
void InterfaceEventListener::SnipeScreenReset() {
    HUD* hud = Hud();
    if (!hud) return;
    Show(hud->m_SnipeScope1, true);
    Show(hud->m_SnipeScope2, false);
    Show(hud->m_SnipeScope2_1, false);
}

void InterfaceEventListener::SnipeScope(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    Show(hud->m_SnipeScope1, option);
    // Showing leaves the pressed crosshair as it is; only hiding clears it along with the other
    // two.
    if (!option) Show(hud->m_SnipeScope2, false);
    Show(hud->m_SnipeScope2_1, option);
}

void InterfaceEventListener::SnipeScope1(bool crossline, bool compulsion) {
    HUD* hud = Hud();
    // compulsion overrides the scope test alone; the tournament rule below still applies to a
    // forced call.
    if (!hud || (IsScope() && !compulsion)) return;
    // After a won tournament the idle crosshair and the crossline stay as they are.
    const bool won = TournamentWon();
    if (!won) Show(hud->m_SnipeScope1, true);
    // A won tournament holds back only what would be switched on: the pressed crosshair is still
    // hidden here, and so is the crossline when crossline is false.
    Show(hud->m_SnipeScope2, false);
    if (!crossline) Show(hud->m_SnipeScope2_1, false);
    else if (!won) Show(hud->m_SnipeScope2_1, true);
}

void InterfaceEventListener::SnipeScope2() {
    HUD* hud = Hud();
    if (!hud) return;
    // A missing touch or controller skips only this hand-over of the pointer position; the
    // crosshairs below change in either case.
    if (const std::shared_ptr<tagTouch> touch = TouchInterface::GetTouch(0))
        if (PlayerController* controller = PlayerController::Get())
            touch->Set(Var::Box(Ref<Object>(controller)), Vector2(Input::mousePosition()));
    Show(hud->m_SnipeScope1, false);
    Show(hud->m_SnipeScope2, true);
    Show(hud->m_SnipeScope2_1, true);
}

// Leaves the crossline as the only one of the three, and does nothing while the scope is up or
// queued.
void InterfaceEventListener::SnipeCrossline() {
    HUD* hud = Hud();
    if (!hud || IsScope()) return;
    Show(hud->m_SnipeScope1, false);
    Show(hud->m_SnipeScope2, false);
    Show(hud->m_SnipeScope2_1, true);
}

// Needs a bool in wParam and ignores a message without one. The value asks for the aiming look:
// with the button held, true leads to the pressed crosshair and false changes nothing; with the
// button up, the idle crosshair returns and the value decides about the crossline.
void InterfaceEventListener::funcSnipeScope1(Var wParam, Var) {
    if (!wParam.Is<bool>() || ViewRewardLegacy::Is() || TournamentWon()) return;
    const bool value = wParam.As<bool>();
    // A minigun refuses only true, so a false message can still take the crossline away.
    if (value && PlayerBehaviour::IsMinigun()) return;
    if (Input::GetMouseButton(0)) {
        GameCamera* rig = Framework::GetGameCamera();
        // Without a game camera this is false, and the pressed crosshair is drawn at once. While
        // the field of view is in action the message is dropped and not retried.
        const bool zooming = rig && rig->FieldOfView().IsAction();
        if (value && !zooming) SnipeScope2();
        return;
    }
    SnipeScope1(value, false);
}

void InterfaceEventListener::funcSnipeScreen(Var wParam, Var) {
    // A message without a bool means show, whereas funcAlert ignores such a message.
    SnipeScreen(wParam.Is<bool>() ? wParam.As<bool>() : true);
}

GameObject* InterfaceEventListener::GetSnipeScreen() { return WidgetOf(&HUD::m_snife_screen); }

GameObject* InterfaceEventListener::GetSnipeScope() { return WidgetOf(&HUD::m_SnipeScope1); }

RectTransform* InterfaceEventListener::Crossline() { return WidgetOf(&HUD::m_crossline); }

bool InterfaceEventListener::IsCancel() { return Shown(&HUD::m_shoot_cancel); }

void InterfaceEventListener::Hint(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_hint) return;
    if (!option) {
        Show(hud->m_hint, false);
        return;
    }
    // A refused showing leaves the button in its present state; it does not hide it.
    if (!HumanBehaviour::IsOutline() && !CGame::IsScavenger()) Show(hud->m_hint, true);
}

bool InterfaceEventListener::IsHint() {
    const GameObject* hint = WidgetOf(&HUD::m_hint);
    // Reads the button's own flag, unlike IsMain or IsCancel, so a hint switched on under a hidden
    // parent still counts.
    return hint && hint->activeSelf();
}

void InterfaceEventListener::ShootStart(PointerEventData* eventdata) {
    PlayerController* controller = PlayerController::Get();
    // Play touches wait while the input gate is closed (after a shot, until the
    // controls come back), as the touch pump's do.
    if (!eventdata || !controller || PlayerBehaviour::Lifes() <= 0 || !UserInterface::Is()) return;
    // Set before the touch is passed on, so the flag is already true while ONTOUCHDOWN runs.
    controller->shootStart = true;
    (void)controller->ONTOUCHDOWN(eventdata->position,
                                  TouchInterface::GetTouch(eventdata->pointerId, static_cast<int>(eventdata->button)));
    // With the Tap-to-Play prompt up, the controller has received the press but the aim is not
    // locked.
    if (IsTapToPlay()) return;

    CameraBehaviour* rig = FrameworkBase::Camera();
    if (!rig) return;
    RaycastHit hit;
    // The hit point is read only after the cast reports a hit; with nothing under the centre the
    // aim stays unlocked by this press.
    if (CentreRay::Cast(*rig, hit))
        if (GameCamera* game = GameCamera::This.Get()) game->AimLock(hit.point);
}

// --- counters, items and outcome ------------------------------------------------

void InterfaceEventListener::Bullets(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_bullets) return;
    if (!option || ABTest::Bullets) ShowObjectOf(hud->m_bullets, option);
}

void InterfaceEventListener::Bullets(int value, bool option) {
    TextBehaviour* text = WidgetOf(&HUD::m_bullets);
    if (!text) return;
    // Negative counts read as none, so -1 gives "x 0". The text is written before the switch is
    // tested and is thus current even if the counter stays hidden.
    text->Set("x " + std::to_string(std::max(value, 0)));
    Bullets(option);
}

// Works as a pair with SetBullets2: for a magazine of 5 with 3 rounds left, calls with 5 and 3
// leave five icons of this list and three of the other active.
void InterfaceEventListener::SetDefaultBullets2(int count) {
    if (const HUD* hud = Hud()) ShowFirst(hud->DefaultBullets2, count);
}

void InterfaceEventListener::SetBullets2(int count) {
    if (const HUD* hud = Hud()) ShowFirst(hud->Bullets2, count);
}

void InterfaceEventListener::CombatBullets(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_combat_bullet) return;
    if (!option || ABTest::Combat) Show(hud->m_combat_bullet, option);
}

void InterfaceEventListener::CombatBullets(int value) {
    HUD* hud = Hud();
    if (!hud) return;
    CombatBullets(true);
    ShowFirst(hud->m_combat_bullets, value);
    // The panel and the reload object exclude each other: a value of 3 shows the panel with three
    // rounds, and a value of 0 hides it and shows the reload object.
    Show(hud->m_combat_reload, value <= 0);
    Show(hud->m_combat_bullet, value > 0);
}

void InterfaceEventListener::Timer(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_timer) return;
    if (!option || ABTest::TimeLimit) ShowObjectOf(hud->m_timer, option);
}

void InterfaceEventListener::Timer(float value, bool option) {
    TimerBehaviour* timer = WidgetOf(&HUD::m_timer);
    if (!timer) return;
    // The value goes in first, so a timer that appears does not show the old time, and one that
    // stays hidden still takes the new time.
    timer->Set(value);
    Timer(option);
}

// Zero also stands for a missing HUD or timer, so it does not by itself mean that a countdown has
// ended. IsTimer tells whether a timer is on screen.
float InterfaceEventListener::GetTime() {
    const TimerBehaviour* timer = WidgetOf(&HUD::m_timer);
    return timer ? timer->GetTime() : 0.0f;
}

bool InterfaceEventListener::IsTimer() {
    const TimerBehaviour* timer = WidgetOf(&HUD::m_timer);
    return timer && timer->gameObject().activeInHierarchy();
}

// Fills the text and the bar independently and shows neither. With 15 seconds left of a maximum of
// 60 the bar stands at 0.25.
void InterfaceEventListener::Second(float seconds) {
    HUD* hud = Hud();
    if (!hud) return;
    if (Text* text = hud->m_second.Get()) text->text = TimerBehaviour::Format(seconds);
    if (Image* fill = hud->m_timer_fill_amount.Get())
        fill->SetFillAmount(LibraryBase::Divide(seconds, StageBehaviour::GetMaxSecond()));
}

void InterfaceEventListener::PlayerLife(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_playerlife) return;
    // A closed Combat switch actively hides the bar here, where the other switches only refuse to
    // show their widget.
    if (!option || !ABTest::Combat) {
        Show(hud->m_playerlife, false);
        return;
    }
    // The fill is taken from the player's health only on the way from hidden to shown. A bar
    // already up keeps its fill, which PlayerLife(float) maintains.
    if (!Shown(&HUD::m_playerlife))
        if (Image* fill = hud->m_playerlife_amount.Get()) fill->SetFillAmount(PlayerBehaviour::GetLifeNormalize());
    Show(hud->m_playerlife, true);
}

void InterfaceEventListener::PlayerLife(float value) {
    // Must come before the fill is set: showing a hidden bar loads the player's health into it and
    // would overwrite value. If the Combat switch keeps the bar hidden, the fill and the test for
    // death below still run.
    PlayerLife(true);
    Image* fill = WidgetOf(&HUD::m_playerlife_amount);
    if (!fill) return;
    fill->SetFillAmount(value);
    // Reads the fill back from the image instead of testing value. Anything above zero ends the
    // hit here; at zero the steps for the player's death follow, where a missing avatar, cinematic
    // or controller skips only its own step.
    if (fill->fillAmount() > 0.0f) return;
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->Death();
    ViewFailed::ON();
    if (CinematicController* cinematic = CinematicController::Get()) cinematic->Stop();
    if (PlayerController* controller = PlayerController::Get()) controller->funcPlayActive({}, {});
}

Image* InterfaceEventListener::GetPlayerLife() { return WidgetOf(&HUD::m_playerlife_amount); }

void InterfaceEventListener::Score(bool option) {
    if (HUD* hud = Hud()) ShowObjectOf(hud->m_score, option);
}

void InterfaceEventListener::Score(int value) {
    TextBehaviour* score = WidgetOf(&HUD::m_score);
    if (!score) return;
    std::string text = LibraryBase::NumberFormat(value);
    // The goal is added as plain digits and only when there is one: a goal of 500 appends "/500",
    // a goal of 0 appends nothing.
    if (const int goal = StageBehaviour::GetMaxScore(); goal > 0) text += "/" + std::to_string(goal);
    score->Set(text);
}

// Scavenger and wild levels use their own counter and return. If that widget is missing, the call
// falls through to the ordinary row of slots.
void InterfaceEventListener::TargetInfo() {
    if (!Hud()) return;
    const int lives = HumanBehaviour::GetLifes();
    if (CGame::IsScavenger())
        if (ScavengerTargetCounter* counter = ScavengerTargetCounter::Get()) {
            counter->SetTargets(lives);
            return;
        }
    if (CGame::IsWild())
        if (WildTargetBehaviour* widget = WildTarget()) {
            widget->SetTargets(lives);
            return;
        }
    // The first call decides how many slots are visible, the second which of them carry a kill
    // mark. With a round count of 4 and 3 targets alive, slots 0 to 3 show and slot 3 is marked.
    SetTargetTotlas(StageBehaviour::GetRoundCount(true));
    SetEnemies(lives);
}

void InterfaceEventListener::SetTargets(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    if (!option || !CGame::IsScavenger()) ShowObjectOf(hud->m_targets, option);
}

void InterfaceEventListener::SetTargetTotlas(int count) {
    HUD* hud = Hud();
    if (!hud) return;
    const bool scavenger = CGame::IsScavenger();
    for (size_t i = 0; i < hud->Targets.size(); ++i) {
        // Targets holds the marks, so the slot is reached as the mark's parent. An empty entry or
        // a mark without a parent is skipped.
        GameObject* mark = hud->Targets[i].Get();
        ::Transform* slot = mark ? mark->transform().parent() : nullptr;
        if (!slot) continue;
        const bool shown = static_cast<int>(i) < count;
        // Surplus slots are hidden on all levels, but on a scavenger level none is switched on.
        if (!shown) slot->gameObject().SetActive(false);
        else if (!scavenger) slot->gameObject().SetActive(true);
    }
    RectTransform* row = hud->m_targets.Get();
    // A count of zero or less has to stop here, as count - 1 would index before the table.
    if (!row || count <= 0) return;
    // Indexed by the visible slots less one: 1 slot gives 286, 4 give 72, and five or more put the
    // row at 0. Each slot fewer moves the row by 71 or 72, which keeps the visible ones centred. A
    // change in slot spacing needs new values here.
    static constexpr float kRowX[] = {286.0f, 215.0f, 143.0f, 72.0f};
    const float x = count <= 4 ? kRowX[count - 1] : 0.0f;
    row->SetAnchoredPosition(Vector2(x, row->anchoredPosition().y));
}

void InterfaceEventListener::SetEnemies(int count) {
    HUD* hud = Hud();
    if (!hud) return;
    const bool scavenger = CGame::IsScavenger();
    for (size_t i = 0; i < hud->Targets.size(); ++i) {
        GameObject* mark = hud->Targets[i].Get();
        if (!mark) continue;
        // count is the number still alive, so marks fill from the end of the row: with 3 alive,
        // index 3 and above are marked. Marks beyond the visible slots are switched on too, but
        // stay unseen under their hidden parents.
        const bool killed = static_cast<int>(i) >= count;
        if (!killed) mark->SetActive(false);
        else if (!scavenger) mark->SetActive(true);
    }
}

WildTargetBehaviour* InterfaceEventListener::WildTarget() { return WidgetOf(&HUD::m_wildtarget); }

void InterfaceEventListener::MetaCoin(bool option) {
    if (HUD* hud = Hud()) ShowObjectOf(hud->m_metacoinbehaviour, option);
}

void InterfaceEventListener::MetaCoin(int value) {
    HUD* hud = Hud();
    if (!hud) return;
    MetaCoin(true);
    if (MetaCoinBehaviour* counter = hud->m_metacoinbehaviour.Get()) counter->Set(value);
}

void InterfaceEventListener::MinigunProgress(bool option) {
    if (HUD* hud = Hud()) ShowObjectOf(hud->m_minigun_progress, option);
}

// Only sets the fill; MinigunProgress(true) is needed to show the bar. The argument has to be a
// float: an int or a double literal is ambiguous between the two overloads and does not compile.
void InterfaceEventListener::MinigunProgress(float value) {
    HUD* hud = Hud();
    if (FillAmountBehaviour* bar = hud ? hud->m_minigun_progress.Get() : nullptr) bar->Set(value);
}

void InterfaceEventListener::ScavengerTarget(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    if (!option || !CGame::IsHardLevel()) Show(hud->m_scavenger_target, option);
}

void InterfaceEventListener::Items(bool option, bool compulsion) {
    HUD* hud = Hud();
    if (!hud) return;
    if (!option) {
        Show(hud->m_items, false);
        return;
    }
    // compulsion skips the tests of the situation but not the Items switch at the end. A refused
    // showing leaves the bar as it was.
    if (!compulsion) {
        if (IsScope() || !CGame::IsGenericLevel(false) || PlayerBehaviour::IsMinigun()) return;
        if (BombardBehaviour::This && BombardBehaviour::IsAction()) return;
        if (BombardTargetingCamera* targeting = BombardTargetingCamera::Get(); targeting && targeting->IsActive()) return;
        // The bar is held back while the hint circle points at a living target. The target is
        // searched for among the parents, so the circle may follow a child of it; a circle with no
        // target, or with a dead one, does not block.
        if (StickBehaviour* circle = hud->m_hint_circle.Get(); circle && circle->IsActive())
            if (::Transform* target = circle->Target())
                if (TargetBehaviour* revealed = target->gameObject().GetComponentInParent<TargetBehaviour>();
                    revealed && revealed->IsLife())
                    return;
    }
    if (ABTest::Items) Show(hud->m_items, true);
}

// Takes the unforced path, so the conditions are judged when the message is handled and not when
// it was posted.
void InterfaceEventListener::funcItems(Var, Var) { Items(true, false); }

void InterfaceEventListener::Alert(bool option) {
    HUD* hud = Hud();
    if (!hud || !hud->m_alert) return;
    ShowObjectOf(hud->m_alert, option);
}

// An empty text changes nothing, not even the visibility. String literals arrive through the const
// char* overload in the header; without it they would convert to bool and pick Alert(bool).
void InterfaceEventListener::Alert(const std::string& value) {
    ShootAlert* alert = WidgetOf(&HUD::m_alert);
    if (value.empty() || !alert) return;
    // Set before the object is activated, so the alert does not appear with its previous words.
    alert->Set(value);
    alert->gameObject().SetActive(true);
}

ShootAlert* InterfaceEventListener::Alert() { return WidgetOf(&HUD::m_alert); }

void InterfaceEventListener::funcAlert(Var wParam, Var) {
    if (wParam.Is<bool>()) Alert(wParam.As<bool>());
}

void InterfaceEventListener::Success(bool option) {
    HUD* hud = Hud();
    if (!hud) return;
    if (!option) {
        Show(hud->m_SuccessView, false);
        return;
    }
    Show(hud->m_SuccessView, true);
    // The bullet's camera is preferred while there is one, and the effect is attached to it; the
    // main camera serves otherwise.
    CameraBehaviour* rig = BulletBehaviour::Camera();
    if (!rig) rig = FrameworkBase::Camera();
    if (::Transform* camera = rig ? rig->GetRawCameraTransform() : nullptr) {
        if (::Transform* effect = EffectBase::ON(camera->position(), camera->eulerAngles(), "Victory_Effect Variant")) {
            effect->SetParent(camera, true);
            // Written after the change of parent, which makes these values relative to the camera:
            // no offset, no rotation and unit scale, so the effect sits on the camera and moves
            // with it.
            effect->localPosition = Vector3(0.0f);
            effect->SetLocalEulerAngles(Vector3(0.0f));
            effect->localScale = Vector3(1.0f);
        }
    }
    // OnClear is called only when the banner is shown, and comes last, so the banner and the
    // effect are already up when the reward view opens.
    if (StageBehaviour* stage = StageBehaviour::Get(); stage && stage->OnClear())
        ViewRewardLegacy::funcON(Var::Box(true), {});
}

void InterfaceEventListener::CrossPromo(bool) {
    HUD* hud = Hud();
    if (!hud) return;
    // The search repeats at each call until an object is found; after that the stored reference is
    // used.
    if (!hud->m_crosspromo) {
        if (CrossPromotion* crossPromotion = GameObject::FindObjectOfType<CrossPromotion>(true))
            hud->m_crosspromo = &crossPromotion->gameObject();
    }
    if (GameObject* object = hud->m_crosspromo.Get()) object->SetActive(false);
}

REGISTER_UI_OPERATION(InterfaceEventListener, ShootStart);

#define HUD_FIELD(member) FIELD(InterfaceEventListener, member)

// m_preview, m_metacoinbehaviour and m_crosspromo are absent because the code above finds them at
// run time. A new widget field needs an entry here or a lookup of its own.
REGISTER_COMPONENT(InterfaceEventListener, FrameworkBehaviour, HUD_FIELD(m_scope_sniper), HUD_FIELD(m_scope_pistol),
                   HUD_FIELD(m_scope_rifle), HUD_FIELD(m_scope_shotgun), HUD_FIELD(m_PlayView),
                   HUD_FIELD(m_SuccessView), HUD_FIELD(m_FailedView), HUD_FIELD(m_alert), HUD_FIELD(Targets),
                   HUD_FIELD(DefaultBullets2), HUD_FIELD(Bullets2), HUD_FIELD(m_status), HUD_FIELD(m_level_text),
                   HUD_FIELD(m_status_text), HUD_FIELD(m_status_bar), HUD_FIELD(m_now_stage), HUD_FIELD(m_next_stage),
                   HUD_FIELD(m_bullet), HUD_FIELD(m_config), HUD_FIELD(m_main), HUD_FIELD(m_hint),
                   HUD_FIELD(m_tap_to_play), HUD_FIELD(m_second), HUD_FIELD(m_timer_fill_amount), HUD_FIELD(m_gold),
                   HUD_FIELD(m_score), HUD_FIELD(m_minigame), HUD_FIELD(m_shop), HUD_FIELD(m_targetInfo),
                   HUD_FIELD(m_camp), HUD_FIELD(m_dailyMission), HUD_FIELD(m_dailyMissionAlert), HUD_FIELD(m_targets),
                   HUD_FIELD(m_boss_screen), HUD_FIELD(m_boss_level), HUD_FIELD(m_stage_progress),
                   HUD_FIELD(m_boss_target_image), HUD_FIELD(m_shoot_cancel), HUD_FIELD(m_home),
                   HUD_FIELD(m_challenge), HUD_FIELD(m_normal), HUD_FIELD(m_snife_screen), HUD_FIELD(m_SnipeScope1),
                   HUD_FIELD(m_SnipeScope2), HUD_FIELD(m_SnipeScope2_1), HUD_FIELD(m_return), HUD_FIELD(m_roulette),
                   HUD_FIELD(m_tournament), HUD_FIELD(m_tournament_status), HUD_FIELD(m_hard_level),
                   HUD_FIELD(m_target_counter), HUD_FIELD(m_hardlevel_adstart), HUD_FIELD(m_hardlevel_noadstart),
                   HUD_FIELD(m_bullets), HUD_FIELD(m_timer), HUD_FIELD(m_playerlife), HUD_FIELD(m_playerlife_amount),
                   HUD_FIELD(m_combat_bullet), HUD_FIELD(m_combat_bullets), HUD_FIELD(m_combat_reload),
                   HUD_FIELD(m_wildtarget), HUD_FIELD(m_crossline), HUD_FIELD(m_minigun_progress),
                   HUD_FIELD(m_scavenger_target), HUD_FIELD(m_hint_circle), HUD_FIELD(m_items));
