#pragma once
// The aim's centre ray: from a camera through the middle of the screen, where the
// crosshair sits and along which the rifle fires. One definition for the play
// controller, the HUD's press, the stage's start and the scripted player.

#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

class CameraBehaviour;

class CentreRay {
public:
    // The middle of the screen in whole pixels: the integer halves of its size.
    [[nodiscard]] static Vector2 Point();
    // The layers a shot meets: targets and the field that stops it. A layer the build
    // does not name is left out (a line says so when the run starts).
    [[nodiscard]] static int Layers();
    // The ray of `camera` through Point().
    [[nodiscard]] static ::Ray Of(CameraBehaviour& camera);
    // The first target or field collider on `ray` within `reach` metres.
    static bool Cast(const ::Ray& ray, float reach, RaycastHit& hit);
    // The first target or field collider on the centre ray of `camera`, within its
    // view distance.
    static bool Cast(CameraBehaviour& camera, RaycastHit& hit);
};
