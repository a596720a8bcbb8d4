#pragma once
// The camp's camera rig. The area reveal disables it while the rig flies to a lock
// and back, and enables it again afterwards.

#include "framework/components/CameraBehaviour.h"

class CampCamera : public CameraBehaviour {
public:
    static inline Ref<CampCamera> This_CampCamera;

    [[nodiscard]] static CampCamera* GetCampCamera() { return This_CampCamera.Get(); }
    void OnCreated() override;

protected:
    void OnDestroyed() override;
};
