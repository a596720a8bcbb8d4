#pragma once
// The starter template's UI holder: its four screens, set in the scene.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class FailScreen;
class PlayScreen;
class TitleScreen;
class WinScreen;

namespace Legacy {

class MainUI : public Behaviour {
public:
    Ref<::TitleScreen> titleScreen;   // set in the scene
    Ref<::PlayScreen> playScreen;
    Ref<::WinScreen> winScreen;
    Ref<::FailScreen> failScreen;

    [[nodiscard]] ::TitleScreen* TitleScreen() const { return titleScreen.Get(); }
    [[nodiscard]] ::PlayScreen* PlayScreen() const { return playScreen.Get(); }
    [[nodiscard]] ::WinScreen* WinScreen() const { return winScreen.Get(); }
    [[nodiscard]] ::FailScreen* FailScreen() const { return failScreen.Get(); }

    // Each screen runs its Init, then each is hidden, title, play, win and fail in turn.
    void Init();
};

}  // namespace Legacy
