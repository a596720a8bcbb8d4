#pragma once
// The studio library's shared UI canvas: the logo cover, dialogs and the position
// conversions between world, screen and canvas.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class CommonUI : public Behaviour {
public:
    static inline Ref<CommonUI> Instance;
    // The laid-out size of the shared canvas's rectangle in canvas units (zero without one).
    [[nodiscard]] static Vector2 RectSize();
    // The reference resolution of the shared canvas's scaler (zero without one).
    [[nodiscard]] static Vector2 ReferenceResolution();
};
