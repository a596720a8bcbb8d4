#pragma once
// The boss level's poster of the target to find. It hides itself at its creation; its
// scene shows it. On its first shown frame it puts the boss's picture on itself and on
// the HUD and takes the menu buttons and the Tap-to-Play prompt away. The play
// controller destroys it on the level's first accepted touch; a poster destroyed while
// shown switches the HUD to play, one never shown leaves the HUD as it was.

#include "framework/components/RectTransformBehaviour.h"
#include "framework/components/SceneInstance.h"

class Image;
class Sprite;

class WantedBehaviour : public Published<WantedBehaviour, RectTransformBehaviour> {
public:
    Ref<Image> m_image;          // the poster's picture
    Ref<Sprite> preview_sprite;  // the boss's picture

    void OnCreated() override;
    // A poster exists.
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }

protected:
    void OnBegin() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    bool shown = false;   // active in the scene
};
