#pragma once
// The in-level HUD facade: one scene object reached only through static
// operations, which do nothing while the HUD is absent.

#include "framework/components/RectTransformBehaviour.h"
#include "platform/core/Var.h"

class PreviewBehaviour;
class StickBehaviour;

class InterfaceEventListener : public RectTransformBehaviour {
public:
    static inline Ref<InterfaceEventListener> This;
    Ref<GameObject> m_crosspromo;

    // The publisher's cross-promotion object: found once among all loaded objects,
    // then hidden at every call, whatever the option.
    static void CrossPromo(bool option);
    // The success banner, the play view and the main (between-levels) view.
    static void Success(bool option);
    static void PlayView(bool option);
    static void Main(bool option);

    // Plain toggles of the widgets so named.
    static void TapToPlay(bool option);
    static void Status(bool option);
    static void Config(bool option);
    static void TournamentStatus(bool option);
    static void Hint(bool option);
    static void Bullet(bool option);
    static void TargetCounter(bool option);
    static void HardLevelAdStart(bool option);
    static void HardLevelNoAdStart(bool option);
    static void Bullets(bool option);
    static void Timer(bool option);
    static void Scope(bool option);
    static void MinigunProgress(bool option);
    static void MetaCoin(bool option);
    static void Gold(bool option);
    static void Score(bool option);
    static void TargetInfo(bool option);
    static void Minigame(bool option);
    static void Shop(bool option);
    static void Camp(bool option);
    static void Home(bool option);
    static void Challenge(bool option);
    static void Return(bool option);
    static void Roulette(bool option);
    static void StageProgress(bool option);
    static void BossScreen(bool option);
    static void BossLevel(bool option);
    static void Normal(bool option);
    static void Tournament(bool option);
    static void HardLevel(bool option);
    static void ScavengerTarget(bool option);
    static void SnipeScreen(bool option);
    static void SnipeScope(bool option);
    static void CombatBullets(bool option);
    static void PlayerLife(bool option);
    static void DailyMission(bool option, bool alert);
    static void Items(bool option, bool compulsion = false);
    // Values shown by the widgets.
    static void Bullets(int value, bool option);
    static void Timer(float seconds, bool option);
    static void Score(int value);
    static void Second(float seconds);
    static void CombatBullets(int value);
    static void SetEnemies(int count);
    // Refreshes the target counters of the level's kind.
    static void TargetInfo();
    // The crosshair back to its first part.
    static void SnipeScreenReset();
    // The items bar (message callback).
    void funcItems(Var wParam, Var lParam);
    // Widgets and their state; null or false without the HUD.
    [[nodiscard]] static GameObject* GetTapToPlay();
    [[nodiscard]] static PreviewBehaviour* Preview();
    [[nodiscard]] static StickBehaviour* GetHintCircle();
    [[nodiscard]] static GameObject* WildTarget();
    [[nodiscard]] static bool IsTimer();
    [[nodiscard]] static bool IsScope();

    void OnCreated() override;
    void OnDestroyed() override;
};
