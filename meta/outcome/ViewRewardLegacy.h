#pragma once
// The level-end reward view (one step): the level's score, the gold it pays with its
// head-shot part and camp coins, the next rifle's progress picture, the multiplying
// roulette and the continue button. It lives on the main UI canvas, so it outlives the
// level scene; the next stage's start, a stage load and the camp close it.
//
// The first view created while none is registered becomes ThisLegacy until it is
// destroyed; a second open while one is registered makes nothing. Views of other
// kinds derive from it and override OnCreated, OnBegin and Next.

#include "framework/components/SceneInstance.h"
#include "framework/data/CAssets.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

#include <memory>
#include <string>

class RewardPreview;
class Sprite;
class Text;
class Transform;
struct tagAsset;

class ViewRewardLegacy : public ViewBehaviour, public SceneInstance<ViewRewardLegacy> {
public:
    // The open reward view (the same reference as This).
    static inline Ref<ViewRewardLegacy>& ThisLegacy = SceneInstance<ViewRewardLegacy>::This;
    // The catalogue's rifles sorted by unlock level, made on first need (the
    // catalogue's own entries, so their progress shows here).
    static inline AssetList Assets;
    // The next rifle's rendered picture, made at each stage's start; null for none.
    static inline Ref<Sprite> preload;

    Ref<RewardPreview> m_preview;   // the next rifle's picture with its fill and "%"
    Ref<Text> m_score;              // the level's score
    Ref<Text> m_score_default;      // the gold line (optional)
    Ref<Text> m_score_headshot;     // the head-shot line (optional)
    Ref<Text> m_metaCoin;           // the camp-coin line (optional)
    std::shared_ptr<tagAsset> m_asset;   // the next rifle; null when every rifle is unlocked

    // Message callback: opens the view; both parameters are ignored.
    static void funcON(Var wParam, Var lParam);
    // Opens the view by the stage's kind unless one is open.
    static void ONLegacy();
    // The template ONLegacy makes for the current stage and switches.
    [[nodiscard]] static std::string TemplateName();
    [[nodiscard]] static bool Is() { return static_cast<bool>(ThisLegacy); }
    // Releases the open view, if any.
    static void CloseLegacy();
    // Destroys the open view's object directly.
    static void OFFLegacy();

    // Posts funcNext after delay seconds unless one is pending for this view.
    void Next(float delay);
    void funcNext(Var wParam, Var lParam);
    // Leaves the view; true when it left for the next scene.
    virtual bool Next();
    // After a challenge back to the normal run (challenge index advanced); after a
    // tournament to the current stage; with a full progress bar the pickup view;
    // otherwise the next stage, through the camp when that applies.
    void NextStage();

    // Head shots of the level x 5.
    [[nodiscard]] static int GetHeadShotscore();
    [[nodiscard]] static int GetTotalScore();
    [[nodiscard]] const std::shared_ptr<tagAsset>& GetAsset() const { return m_asset; }
    // The picture, running the creation first when it has not run.
    RewardPreview* Preview();
    // Adds the level's 0.2 to the next rifle's progress.
    void WeaponFillYield();

    // Camp coins of a paid level end: a tenth of the gold, held for the camp from the
    // third stage on, else credited at once.
    static void PayMetaCoin(int gold);

    // The next rifle to unlock: the first sorted rifle that is no scope, is below full
    // progress and unlocks above level 0; null when none.
    [[nodiscard]] static std::shared_ptr<tagAsset> FindNextAsset();
    // Exchange sort by unlock level; nothing for null.
    static void Sort(AssetList* list);
    // Renders the next rifle's picture for the stage that starts (one frame later).
    static void Preload();
    // wParam: the rifle model's transform.
    static void funcPreload(Var wParam, Var lParam);
    // The rifle model for the picture, on the preview layer; null for null.
    static ::Transform* Load(const std::shared_ptr<tagAsset>& asset);
    // Shows the sprite in the picture and the rifle's progress with this level's 0.2.
    void SetupPreload(Sprite* sprite, const std::shared_ptr<tagAsset>& asset);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    // Sets the HUD and the texts for the result (one-step set-up).
    void OnBegin() override;

private:
    bool created = false;
};
