/*
 * Asks the play object for the main rig first and turns to the engine's main camera only without
 * one.
 */
#include "framework/components/FrameworkBase.h"

#include "framework/app/PlayBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "platform/render/Camera.h"

CameraBehaviour* FrameworkBase::Camera() {
    if (PlayBehaviourBase::This) return PlayBehaviourBase::This->mainCamera.Get();
    if (::Camera* main = ::Camera::main()) return main->GetComponentInParent<CameraBehaviour>();
    return nullptr;
}
