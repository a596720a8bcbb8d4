#pragma once
// UiSystem: the UI's part of the frame loop. At the UI step (step 7, after the
// platform's animation and before LateTick) it refreshes the layout of every active canvas and then has the
// current event system deliver the frame's pointer events. It joins the running
// engine the first time a canvas or an event system becomes active; a backend
// that draws canvases refreshes them itself before drawing
// (Canvas::ForceUpdateCanvases), as events may have changed them.

#include "platform/loop/Engine.h"

class UiSystem final : public EngineSystem {
public:
    // Adds the UI system to the running engine, once per engine.
    static void Install();

    void DeliverUiEvents() override;
};
