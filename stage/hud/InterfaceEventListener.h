#pragma once
// The in-level HUD facade: one object of the main UI scene that holds every widget
// shown during a level. Nothing talks to the widgets directly: every operation here
// is static, shows, hides or fills one widget, and does nothing (every query answers
// null, zero or false) while the HUD is absent. To show a widget is to activate its
// object, to hide it to deactivate it; a missing widget is left alone. A gate only
// stops the showing; hiding is never gated.
//
// The HUD lives as long as the main UI scene. Widgets keep their state from level to
// level until an operation changes it, which is why the stage controller sets every
// panel at the start of each level.

#include "framework/components/FrameworkBehaviour.h"
#include "platform/core/Var.h"

#include <string>
#include <vector>

class FillAmountBehaviour;
class Image;
class MetaCoinBehaviour;
class PointerEventData;
class PreviewBehaviour;
class RectTransform;
class ShootAlert;
class Sprite;
class StickBehaviour;
class Text;
class TextBehaviour;
class TimerBehaviour;
class WildTargetBehaviour;
class uiGold;

class InterfaceEventListener : public FrameworkBehaviour {
public:
    static inline Ref<InterfaceEventListener> This;

    // Scope overlays by weapon category (the sniper one is also the fallback).
    Ref<GameObject> m_scope_sniper;
    Ref<GameObject> m_scope_pistol;
    Ref<GameObject> m_scope_rifle;
    Ref<GameObject> m_scope_shotgun;
    Ref<GameObject> m_PlayView;      // shown while a shot is played
    Ref<GameObject> m_SuccessView;   // the success banner of a won level
    Ref<GameObject> m_FailedView;    // the failure banner (only tested)
    Ref<ShootAlert> m_alert;         // the shot-praise text
    std::vector<Ref<GameObject>> Targets;          // one kill mark per target slot, each the child of its slot
    std::vector<Ref<GameObject>> DefaultBullets2;  // bullet icons of the full magazine
    std::vector<Ref<GameObject>> Bullets2;         // bullet icons still loaded
    Ref<PreviewBehaviour> m_preview;               // found at creation
    Ref<GameObject> m_status;        // the level status panel
    Ref<Text> m_level_text;          // its caption ("LEVEL 7")
    Ref<Text> m_status_text;         // its progress ("12/25")
    Ref<Image> m_status_bar;         // its progress bar
    Ref<Image> m_now_stage;          // thumbnail of the current level group
    Ref<Image> m_next_stage;         // thumbnail of the next level group
    Ref<GameObject> m_bullet;        // the bullet panel
    Ref<GameObject> m_config;        // the settings button
    Ref<GameObject> m_main;          // the menu shown between shots
    Ref<GameObject> m_hint;          // the hint button
    Ref<GameObject> m_tap_to_play;
    Ref<Text> m_second;              // seconds left in a timed minigame
    Ref<Image> m_timer_fill_amount;  // their fill
    Ref<uiGold> m_gold;
    Ref<TextBehaviour> m_score;      // the minigames' score
    Ref<GameObject> m_minigame;
    Ref<GameObject> m_shop;
    Ref<GameObject> m_targetInfo;
    Ref<GameObject> m_camp;
    Ref<GameObject> m_dailyMission;
    Ref<GameObject> m_dailyMissionAlert;
    Ref<RectTransform> m_targets;    // the row of target slots, centred on the visible ones
    Ref<GameObject> m_boss_screen;
    Ref<GameObject> m_boss_level;
    Ref<GameObject> m_stage_progress;
    Ref<Image> m_boss_target_image;
    Ref<GameObject> m_shoot_cancel;
    Ref<GameObject> m_home;
    Ref<GameObject> m_challenge;
    Ref<GameObject> m_normal;
    Ref<GameObject> m_snife_screen;   // the unscoped aiming layer
    Ref<GameObject> m_SnipeScope1;    // its idle crosshair
    Ref<GameObject> m_SnipeScope2;    // its pressed crosshair
    Ref<GameObject> m_SnipeScope2_1;  // its crossline
    Ref<GameObject> m_return;
    Ref<GameObject> m_roulette;
    Ref<GameObject> m_tournament;
    Ref<GameObject> m_tournament_status;
    Ref<GameObject> m_hard_level;
    Ref<GameObject> m_target_counter;
    Ref<GameObject> m_hardlevel_adstart;
    Ref<GameObject> m_hardlevel_noadstart;
    Ref<GameObject> m_crosspromo;     // the publisher's cross-promotion object, found at run time
    Ref<TextBehaviour> m_bullets;     // bullets left
    Ref<TimerBehaviour> m_timer;      // the level countdown
    Ref<GameObject> m_playerlife;
    Ref<Image> m_playerlife_amount;
    Ref<GameObject> m_combat_bullet;
    std::vector<Ref<GameObject>> m_combat_bullets;
    Ref<GameObject> m_combat_reload;
    Ref<WildTargetBehaviour> m_wildtarget;
    Ref<MetaCoinBehaviour> m_metacoinbehaviour;   // found at creation
    Ref<RectTransform> m_crossline;               // the minigun's crossline
    Ref<FillAmountBehaviour> m_minigun_progress;
    Ref<GameObject> m_scavenger_target;
    Ref<StickBehaviour> m_hint_circle;            // follows a revealed target
    Ref<GameObject> m_items;                      // the consumable-items bar

    void OnCreated() override;

    // --- panels and menus ---------------------------------------------------------
    static void PlayView(bool option = true);
    static void Config(bool option = true);
    static void Shop(bool option = true);
    static void Camp(bool option = true);
    static void Challenge(bool option = true);
    static void Home(bool option = true);
    static void Return(bool option = true);
    static void Normal(bool option = true);
    static void Minigame(bool option = true);
    static void BossScreen(bool option = true);
    static void BossLevel(bool option = true);
    static void StageProgress(bool option = true);
    static void Tournament(bool option = true);
    static void TournamentStatus(bool option = true);
    static void HardLevel(bool option = true);
    static void HardLevelAdStart(bool option = true);
    static void HardLevelNoAdStart(bool option = true);
    static void TargetCounter(bool option = true);
    static void TapToPlay(bool option = true);
    // Shown only under the roulette switch.
    static void Roulette(bool option = true);
    static void DailyMissionAlert(bool alert = false);
    static void DailyMission(bool option = true, bool alert = false);
    // The menu, with the status panel (outside scavenger levels) and the gold counter.
    static void Main(bool option = true);
    // The level status panel, filled when shown.
    static void Status(bool option = true);
    // The gold counter, brought to the top of the main canvas at its default place.
    static void Gold(bool option = true);
    // A null sprite keeps the picture.
    static void BossTargetImage(Sprite* sprite);
    [[nodiscard]] static bool IsMain();
    [[nodiscard]] static bool IsSuccess();
    [[nodiscard]] static bool IsFailed();
    [[nodiscard]] static GameObject* GetTapToPlay();
    // Whether the Tap-to-Play prompt is up; no HUD means no prompt.
    [[nodiscard]] static bool IsTapToPlay();
    [[nodiscard]] static GameObject* GetHardLevel();
    [[nodiscard]] static uiGold* GetGold();
    [[nodiscard]] static StickBehaviour* GetHintCircle();
    // The preview widget; the HUD sets itself up first when it has not yet.
    [[nodiscard]] static PreviewBehaviour* Preview();

    // --- scope, snipe screen and buttons -------------------------------------------
    // The scope overlay of the current weapon's category.
    [[nodiscard]] static GameObject* GetScope();
    static void Scope(bool option = true);
    void funcScope(Var wParam, Var lParam);
    // The scope is up, or a switch to it is waiting in the message queue.
    [[nodiscard]] static bool IsScope();
    static void SnipeScreen(bool option = true);
    static void SnipeScreenReset();
    static void SnipeScope(bool option = true);
    static void SnipeScope1(bool crossline = false, bool compulsion = false);
    static void SnipeScope2();
    static void SnipeCrossline();
    void funcSnipeScope1(Var wParam, Var lParam);
    void funcSnipeScreen(Var wParam, Var lParam);
    [[nodiscard]] static GameObject* GetSnipeScreen();
    [[nodiscard]] static GameObject* GetSnipeScope();
    [[nodiscard]] static RectTransform* Crossline();
    static void ShootCancel(bool option = true);
    [[nodiscard]] static bool IsCancel();
    // Not shown while a human is outlined or on scavenger levels.
    static void Hint(bool option = true);
    [[nodiscard]] static bool IsHint();
    // Bound to the press of a HUD element: starts aiming and locks the aim on what
    // lies under the screen centre.
    void ShootStart(PointerEventData* eventdata);

    // --- counters, items and outcome ------------------------------------------------
    static void Bullet(bool option = true);
    static void Bullets(bool option = true);
    static void Bullets(int value, bool option = true);
    static void SetDefaultBullets2(int count);
    static void SetBullets2(int count);
    static void CombatBullets(bool option = true);
    static void CombatBullets(int value);
    static void Timer(bool option = true);
    static void Timer(float value, bool option = true);
    [[nodiscard]] static float GetTime();
    [[nodiscard]] static bool IsTimer();
    static void Second(float seconds);
    static void PlayerLife(bool option = true);
    // The player was hit: the bar shows the health left; at none the player dies.
    static void PlayerLife(float value);
    [[nodiscard]] static Image* GetPlayerLife();
    static void Score(bool option = true);
    static void Score(int value);
    static void TargetInfo(bool option);
    // Refreshes the target counters of the level's kind.
    static void TargetInfo();
    static void SetTargets(bool option = true);
    static void SetTargetTotlas(int count);
    static void SetEnemies(int count);
    [[nodiscard]] static WildTargetBehaviour* WildTarget();
    static void MetaCoin(bool option = true);
    static void MetaCoin(int value);
    static void MinigunProgress(bool option = true);
    static void MinigunProgress(float value);
    static void ScavengerTarget(bool option = true);
    static void Items(bool option = true, bool compulsion = false);
    void funcItems(Var wParam, Var lParam);
    static void Alert(bool option);
    static void Alert(const std::string& value);
    static void Alert(const char* value) { Alert(std::string(value ? value : "")); }
    [[nodiscard]] static ShootAlert* Alert();
    void funcAlert(Var wParam, Var lParam);
    // The success banner; opens the level-end reward view when the stage agrees.
    static void Success(bool option = true);
    static void Failed(bool option = true) { (void)option; }
    // Hides the publisher's cross-promotion object, found once, whatever the option.
    static void CrossPromo(bool option);
};
