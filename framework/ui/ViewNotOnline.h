#pragma once
// The no-connection notice: at most one is open; its template holds its own close button.

#include "framework/ui/ViewBehaviour.h"

class ViewNotOnline : public ViewBehaviour {
public:
    static inline Ref<ViewNotOnline> This;

    // Makes the "NotOnline" template on the main UI canvas unless a notice is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

    void OnCreated() override;
    void OnDestroyed() override;
};
