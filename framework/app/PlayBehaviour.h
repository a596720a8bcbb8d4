#pragma once
// The play object: holds the UI canvas and the main camera rig for everybody's use.

#include "platform/scene/Behaviour.h"

class CameraBehaviour;
class CanvasBehaviour;
class PlayBehaviour;
class Transform;

class PlayBehaviourBase : public Behaviour {
public:
    // Set at the play object's creation, never cleared.
    static inline Ref<PlayBehaviour> This;

    Ref<Transform> layerScene;
    Ref<CameraBehaviour> mainCamera;
    Ref<CanvasBehaviour> uiCanvas;

    void OnCreated() override;
};

class PlayBehaviour : public PlayBehaviourBase {};
