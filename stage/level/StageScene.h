#pragma once
// The level's intro and outro. The intro is a timeline content plays when the level
// opens; its markers, on a track bound to this object, name the four intro callbacks
// below by their operation names ("funcTake2", "funcTake3", "funcWeaponHandEquip",
// "funcCoverActionStart"). The intro's first part `in_take1` holds a timeline
// director that also plays the outro on the fourth level of every five; on the other
// levels the outro is the object `out_take`. The first stage scene created is the
// published one.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "platform/animation/NotificationReceiver.h"
#include "platform/core/Var.h"

class StageSceneTake3;
class TimelineAsset;

class StageScene : public SceneInstance<StageScene>, public TransformBehaviour, public NotificationReceiver {
public:
    Ref<GameObject> in_take1;                    // intro part 1, holding a timeline director
    Ref<GameObject> in_take2;                    // intro part 2
    Ref<StageSceneTake3> in_take3;               // intro part 3
    Ref<GameObject> out_take;                    // the outro of most levels
    Ref<TimelineAsset> outro_playable_asset;     // the outro played on in_take1's director

    // Once: published when none is; the intro parts and the outro are hidden.
    void OnCreated() override;
    void OnDestroyed() override;

    // Intro callbacks.
    // Part 1 ends: it is hidden and the avatar lands.
    void funcTake2(Var wParam, Var lParam);
    // Part 3: with the built-in shooting start the snipe screen shows.
    void funcTake3(Var wParam, Var lParam);
    // The avatar takes its rifle in hand.
    void funcWeaponHandEquip(Var wParam, Var lParam);
    // The avatar takes cover.
    void funcCoverActionStart(Var wParam, Var lParam);

    // The outro.
    static void OutTake();
    static void OutTakeEnd();
    // The intro's first part is active.
    [[nodiscard]] static bool IsPlay();

    // A marker of the intro: its command names one of the intro callbacks; any other
    // command is logged.
    void OnNotify(PlayableDirector& origin, const Marker& notification, Var context) override;

private:
    void PlayOutro();
};

// Intro part 3: removes itself one second after it first runs.
class StageSceneTake3 : public TransformBehaviour {
public:
    void funcInactive(Var wParam, Var lParam);

protected:
    void OnBegin() override;
};
