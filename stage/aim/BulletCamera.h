#pragma once
// The camera rig carried by the final-shot bullet. While one exists a bullet-camera
// shot is running, which others ask through GetBulletCamera.

#include "framework/components/CameraBehaviour.h"

class BulletBehaviour;

class BulletCamera : public CameraBehaviour {
public:
    static inline Ref<BulletCamera> ThisBulletCamera;   // the bullet camera that exists, if any
    Ref<BulletBehaviour> bulletbehaviour;                // set in content: the bullet it rides on

    void OnCreated() override;
    void OnDestroyed() override;
    [[nodiscard]] static BulletCamera* GetBulletCamera() { return ThisBulletCamera.Get(); }
};
