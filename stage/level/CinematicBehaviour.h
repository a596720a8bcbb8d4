#pragma once
// One cinematic shot of a level: a timeline played by the director on the shot's own
// object, and the group of enemies to kill while it plays. The shot's scenery and
// actors sit below `layer`, hidden (the unrendered layer) until the shot plays and
// on the target layer from then on, so they can be seen and hit. The shot's object
// is inactive until the cinematic controller plays it, and deactivates itself when
// its timeline stops.

#include "framework/components/TransformBehaviour.h"

#include <vector>

class HumanBehaviour;
class PlayableDirector;

class CinematicBehaviour : public TransformBehaviour {
public:
    Ref<PlayableDirector> m_playabledirector;   // the director on the same object
    std::vector<Ref<HumanBehaviour>> EnemyGroup;  // the enemies of this shot
    Ref<::Transform> layer;                       // root of the shot's scenery and actors

    // Once: caches the director and hears its stop.
    void OnCreated() override;
    // The controller's set-up of every shot it finds: the scenery is hidden.
    void Initialize();
    // No member of the group is a live human; true for an empty group.
    [[nodiscard]] bool IsComplete() const;
    // The shot starts: its enemies' objects are activated.
    void OnTake();
    // The timeline stopped (a null director is ignored).
    void OnStop(PlayableDirector* director);

protected:
    // Played: the avatar leaves cover, the snipe screen goes, the scenery is shown.
    void OnActivated() override;

private:
    bool listening = false;
};
