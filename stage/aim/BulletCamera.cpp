/*
 * Keeps a shared reference to the bullet camera created last, dropped when that camera is
 * destroyed or the run resets.
 */
#include "stage/aim/BulletCamera.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "stage/weapons/BulletBehaviour.h"

namespace {
const bool resetBulletCamera [[maybe_unused]] = RunReset::Register([] { BulletCamera::ThisBulletCamera.Reset(); });
}

void BulletCamera::OnCreated() {
    ThisBulletCamera = this;
    CameraBehaviour::OnCreated();
}

void BulletCamera::OnDestroyed() {
    CameraBehaviour::OnDestroyed();
    // A camera created later may hold the reference by now and must keep it.
    if (ThisBulletCamera.Raw() == this) ThisBulletCamera.Reset();
}

REGISTER_COMPONENT(BulletCamera, CameraBehaviour, FIELD(BulletCamera, bulletbehaviour));
