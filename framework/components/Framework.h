#pragma once
// The game's completion of FrameworkBase: the gameplay camera rig and the UI-touch test.

#include "framework/components/FrameworkBase.h"
#include "platform/core/Ref.h"

class GameCamera;

class Framework : public FrameworkBase {
public:
    // The gameplay camera rig on or above the main rig, looked up once and cached.
    static GameCamera* GetGameCamera();
    // True while the UI event system has a selected UI object.
    static bool IsUITouch();

    static inline Ref<GameCamera> m_gameCamera;
};
