#pragma once
// A scripted player: looks at the running game once a frame and plays it through
// touches on the screen, as a person would. On a level, a minigame too, it presses on
// a live target that scores (the press lands on the HUD's shoot-start area and opens
// the scope), drags until the crosshair lies on such a target and lifts to fire, until
// the level is won (it watches a level's intro to its end first, and on a cinematic
// level taps for the next shot once the current one's enemies are down); on the
// reward view it presses the continue button; in the camp, when an offered structure
// can be paid for in full, it walks the camp character onto its marker by dragging and
// stands there until the structure is built, then presses the exit button; on the failure view the skip (or the
// revive). Where the items bar offers an item it holds, it uses it, each kind in
// turn (radar, minigun, air strike); it waits out the minigun and drags the air
// strike's mark onto the live targets before confirming it. On a level with shooting
// positions it waits while the avatar runs, and once a position is cleared presses and
// releases on the field to move on. Between levels it takes the free rewards it is
// offered (the offline gold, the calendar's day, the roulette's free spin) and closes
// those views; it watches their videos instead only when told to (WatchAds). A rifle
// the pickup view offers it claims through the video when told to watch them, and
// leaves otherwise. Asked to (VisitShops), it opens the shop once a level where the HUD
// offers it: it unlocks the weapon on show for its video when it may and watches
// videos, else pages on once, then equips the next skin and closes the shop:
//   trace: shop-unlock <weapon id>
//   trace: shop-equip <skin>
// It counts the levels it has played and traces how each ended:
//   trace: level-clear <stage number> gold=<gold paid>
//   trace: level-failed <stage number>
//   trace: camp-built <structure's stored key>
//   trace: rifle-offered <id>, then rifle-claim <id> and rifle-claimed <id> once it
//          is owned, or rifle-declined <id>
// After a tournament it takes the result view's continue (the bonus when watching
// videos) and waits out the leaderboard:
//   trace: tournament-finish rank=<player's rank> <button>
// In the studio's starter-template scene it presses start, wins two rounds and loses
// the third, over and over, and traces each round when it presses next:
//   trace: template-win <level number stored>
//   trace: template-fail <level number>
// Not part of the game: the autoplay tool, its tests and the level benchmark use it.

#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/ScriptedInput.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

class CampBehaviour;
class CampStructure;
class GameObject;
class MainScene;
class StageBehaviour;
class TargetBehaviour;
class ViewRewardPickup;

class ScriptedPlayer {
public:
    // Plays its touches into `input`, which must be attached to the engine's input and
    // outlive the player.
    explicit ScriptedPlayer(ScriptedInput& input, uint32_t seed = 1);

    // Decides what to do this frame; the touches it makes are read at the next frame.
    // Call once before each engine step.
    void Think();

    // Takes the rewards' videos (doubled gold, extra spins) instead of declining them.
    void WatchAds(bool option) { watchAds = option; }
    // Goes into the challenge run whenever the HUD offers its button, and plays its levels.
    void TakeChallenges(bool option) { takeChallenges = option; }
    // Opens the shop once a level where the HUD offers it, and equips something there.
    void VisitShops(bool option) { visitShops = option; }

    [[nodiscard]] int Cleared() const { return cleared; }
    [[nodiscard]] int Failed() const { return failed; }
    [[nodiscard]] int Played() const { return cleared + failed; }
    // True once a played level's outcome is final: a cleared level's gold has been
    // paid and the next scene has started to load, a failed level has been traced.
    [[nodiscard]] bool Settled() const { return phase == Phase::Between || phase == Phase::Idle; }
    // Game seconds since the player last made progress: a target killed, a level's
    // outcome, or a view or button in sight for the first time on a level. Aiming,
    // shooting and tapping are not progress, so content that keeps the player busy
    // without getting anywhere still runs into the limit.
    [[nodiscard]] double IdleSeconds() const;
    // What the player is doing, for a message when it gets stuck.
    [[nodiscard]] std::string Describe() const;

    // Where a UI element shows on screen (its rectangle, or its middle), in pixels; none
    // for an object that is not a UI rectangle on a canvas.
    [[nodiscard]] static std::optional<Rect> ScreenRectOf(const GameObject& element);
    [[nodiscard]] static std::optional<Vector2> ScreenPointOf(const GameObject& element);
    // Whether the element (or a part of it) is the front UI element at the point, so
    // that a press there reaches it.
    [[nodiscard]] static bool InFront(const GameObject& element, Vector2 point);

private:
    enum class Phase { Idle, Level, Aiming, Reward, Continued, Failed, Between };

    void OnLevel(StageBehaviour& stage);
    void Aim(StageBehaviour& stage);
    // Uses an item, waits out the minigun or plays the air strike; true while that
    // takes the player's turn.
    bool OnItems();
    bool OnStrike();
    void OnReward();
    // The next rifle's pickup view: claimed through its video with WatchAds, else left.
    void OnPickup();
    // Traces a rifle the last pickup view offered as claimed once it is owned.
    void NotePickup();
    void OnCamp();
    // Walks the camp character onto the structure being built and stands there; false
    // once this visit has nothing (more) to build.
    bool OnCampStructure();
    // The cheapest structure with a coin marker whose rest the wallet covers.
    [[nodiscard]] static CampStructure* ChooseStructure();
    // A hard level's intro: its start button (without a video where it offers one).
    void OnHardLevelIntro(GameObject& intro);
    // The HUD's challenge button while a stage plays, then the view's play button.
    bool OnChallengeButton();
    void OnChallengeView();
    void OnFailed();
    // The stage scene's intro is playing.
    [[nodiscard]] static bool IntroPlays();
    // On a cinematic level, a tap that plays the next shot when the current one is done.
    void PlayNextShot();
    // The shop: one step of a visit at a time.
    void OnShop();
    // The tournament's result view (continue, or the bonus when watching videos) and
    // the leaderboard, which returns to the stage by itself; false when neither shows.
    bool OnTournamentViews();
    void OnTemplate(MainScene& scene);
    // The timed reward views over the game; false when none is open.
    bool OnRewardViews();
    // Presses the HUD's roulette button while it offers a free spin.
    bool OnRouletteButton();
    // True once the screen (a view, a button) has been in sight for a moment.
    bool Looked(GameObject& screen);
    void LetGo();
    // Taps the centre of a UI element when it is the front element there.
    bool Press(GameObject& button);
    // Whether the front UI element at the point is (part of) a button.
    [[nodiscard]] static bool OnButton(Vector2 point);
    void Progress();
    // Counts the level's targets that are down; one more than before is progress.
    void NoteKills();
    [[nodiscard]] TargetBehaviour* ChooseTarget();
    // Whether shooting the target scores.
    [[nodiscard]] static bool Worth(TargetBehaviour& aimed);
    [[nodiscard]] static bool OnTarget();
    [[nodiscard]] static Vector2 ScreenOf(Vector3 world);
    [[nodiscard]] static Vector3 AimPoint(TargetBehaviour& aimed);

    ScriptedInput& input;
    std::mt19937 random;
    Phase phase = Phase::Idle;
    Ref<StageBehaviour> stage;        // the level being played
    Ref<TargetBehaviour> target;      // the target being aimed at
    Ref<GameObject> pressed;          // the last button pressed, not pressed twice
    Ref<GameObject> seen;             // the screen in sight since seenAt
    Ref<GameObject> failedView;       // the failure view already counted
    Ref<MainScene> templateScene;     // the starter template being played, found once
    Ref<CampBehaviour> campVisit;     // the camp visit the building below belongs to
    Ref<CampStructure> building;      // the structure being walked to and paid for
    bool campDone = false;            // this visit has built what it set out to
    double buildingAt = 0.0;          // game time the building was chosen
    std::vector<Ref<GameObject>> viewsSeen;   // screens seen on this level (each counts once)
    int down = 0;                     // the level's targets down, as last counted
    int stageNumber = 0;
    int goldAtStart = 0;
    bool fingerDown = false;
    bool movingOn = false;            // the press is the one that moves to the next position
    Vector2 finger{0.0f};
    std::vector<Ref<TargetBehaviour>> given;   // targets given up during this press
    float closest = 0.0f;             // the crosshair's nearest approach to the target, pixels
    double closerAt = 0.0;            // game time it last came nearer
    bool regrip = false;              // the last press ended at the screen's edge short of its target
    std::optional<Vector2> lastAway;  // the crosshair's distance to the target before the last drag step
    Vector2 lastStep{0.0f};
    float pixelsPerPixel = 1.4f;      // crosshair movement per pixel of drag, as last seen
    double pressedAt = 0.0;           // game time of the finger's press
    double buttonAt = 0.0;            // game time of the last button press
    double movedAt = 0.0;             // game time of its last move
    double seenAt = 0.0;
    double progressAt = 0.0;
    int cleared = 0;
    int failed = 0;
    int nextItem = 0;                 // the kind of item to use next, in turn
    bool strikeAimed = false;         // the air strike's mark lies on the targets
    bool watchAds = false;
    bool takeChallenges = false;
    bool visitShops = false;
    int shopStage = 0;                // the stage whose shop was visited
    int shopStep = 0;                 // how far the visit has come
    Ref<GameObject> spunView;         // the roulette view whose extra spin was taken
    Ref<ViewRewardPickup> offered;    // the pickup view already traced
    std::string offeredId;            // the rifle it offered, until the next level begins
};
