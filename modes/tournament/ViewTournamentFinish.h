#pragma once
// The tournament's result view (template "TournamentFinish" on the main UI canvas)
// and its podium (object template "TournamentRank" at the scene root, seen by its
// own camera on the preview layer, whose picture the view shows). The win layer
// shows when the player ranks first, the lose layer otherwise. Both live from the
// end of the match until OFF: the retry's reward, the leaderboard's close or the
// next stage's set-up; while the leaderboard shows, the view is only hidden.

#include "framework/components/SceneInstance.h"
#include "framework/ui/ViewBehaviour.h"

class ViewTournamentFinish : public ViewBehaviour, public SceneInstance<ViewTournamentFinish> {
public:
    static inline Ref<GameObject> obj;   // the podium made with the view

    Ref<GameObject> layerWin;
    Ref<GameObject> layerLose;

    // Opens the view and its podium unless the view is open.
    static void ON();
    // Destroys the view and the podium, each when it exists.
    static void OFF();
    // Deactivates the open view; it still exists.
    static void Hide();
    // Whether the view exists, hidden or not.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    // The victory effect on the podium's camera, on the preview layer.
    void OnBegin() override;
};
