/*
 * Casts from a camera through the screen's middle at the target and field layers; the camera form
 * of Cast hands Of's ray and the camera's Distance() to the ray form.
 */
#include "stage/aim/CentreRay.h"

#include "framework/components/CameraBehaviour.h"
#include "platform/loop/Screen.h"
#include "stage/level/LAYER.h"

// The division comes before the cast: a width of 1125 gives 562, not 562.5.
Vector2 CentreRay::Point() { return {static_cast<float>(Screen::width / 2), static_cast<float>(Screen::height / 2)}; }

int CentreRay::Layers() { return LAYER::Bit(LAYER::TARGET) | LAYER::Bit(LAYER::FIELD); }

::Ray CentreRay::Of(CameraBehaviour& camera) { return camera.GetRay(Point()); }

bool CentreRay::Cast(const ::Ray& ray, float reach, RaycastHit& hit) { return Physics::Raycast(ray, hit, reach, Layers()); }

bool CentreRay::Cast(CameraBehaviour& camera, RaycastHit& hit) { return Cast(Of(camera), camera.Distance(), hit); }
