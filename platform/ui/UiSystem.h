#pragma once
// UiSystem: the UI's part of the frame loop. At the UI step (step 7, after the
// platform's animation and before LateTick) it refreshes what changed in the layout of
// the active canvases (see Canvas.h) and then has the current event system deliver the
// frame's pointer events. It joins the running engine the first time a canvas or an
// event system becomes active.

#include "platform/loop/Engine.h"

class UiSystem final : public EngineSystem {
public:
    // Adds the UI system to the running engine, once per engine.
    static void Install();

    void DeliverUiEvents() override;
};
