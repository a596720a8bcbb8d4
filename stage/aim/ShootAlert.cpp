/*
 * Pins a text to a projected world point while a countdown runs, and keeps its first anchored
 * position to return to.
 */
#include "stage/aim/ShootAlert.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void ShootAlert::OnBegin() {
    if (RectTransform* rect = Transform()) alertDefaultPosition = rect->anchoredPosition();
    gameObject().SetActive(false);
    SetEnabled(false);
}

void ShootAlert::Set(Vector3 worldPosition) {
    vWorldPosition = worldPosition;
    Enable(true);
    // Assigned, not added: a second call during the countdown starts a full second again.
    delay = kShowTime;
}

void ShootAlert::AlertPositionReset() {
    if (RectTransform* rect = Transform()) rect->SetAnchoredPosition(alertDefaultPosition);
    Enable(false);
}

void ShootAlert::Tick() {
    // Projected again every frame, since the same world point moves on the canvas when the camera
    // turns.
    if (RectTransform* rect = Transform())
        rect->SetPosition(LibraryBase::WorldToCanvasPoint(vWorldPosition + Vector3(0.0f, kLift, 0.0f)));
    if (delay > 0.0f) delay -= Time::deltaTime;
    if (delay <= 0.0f) gameObject().SetActive(false);
}

REGISTER_COMPONENT(ShootAlert, TextBehaviour);
