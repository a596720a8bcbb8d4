#pragma once
// The strike timeline of the air strike, inside the selector effect: it plays the
// planes and the blast, and its object goes once the timeline has stopped. The shake
// receiver beside it turns the timeline's "Shake" markers into a camera shake and a
// vibration.

#include "framework/components/SceneInstance.h"
#include "stage/powerups/TimelineBehaviour.h"

class PlayableDirector;

class BombardBehaviour : public TimelineBehaviour, public SceneInstance<BombardBehaviour> {
public:
    Ref<PlayableDirector> m_playaledirector;   // the timeline player below it

    void OnCreated() override;
    void OnDestroyed() override;
    // Its object is destroyed when the timeline stops.
    void Startup();
    // From the confirmation of a strike until play resumes.
    [[nodiscard]] static bool IsAction();

private:
    bool subscribed = false;
};

class BombardShakeBehaviour : public TimelineBehaviour {
public:
    static constexpr float fValue = 0.5f;   // shake strength and vibration seconds
    // "Shake": shakes the gameplay camera and vibrates the device; any other id is not taken.
    bool OnEvent(const std::string& eventId) override;
};
