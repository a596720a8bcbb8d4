#pragma once
// The studio's settings screen: the music switch and the studio's social pages; a
// tap on the backdrop (the element named "Blind") closes it.

#include "platform/core/Math.h"
#include "studio/ui/BaseScreen.h"

#include <vector>

class Button;
class Image;
class Sprite;

class SettingsScreen : public BaseScreen {
public:
    Ref<Button> BackButton;
    Ref<Button> SoundButton;
    Ref<Image> SoundImage;
    Ref<Sprite> SoundOn;
    Ref<Sprite> SoundOff;
    Ref<Button> FacebookButton;
    Ref<Button> InstagramButton;
    Ref<Button> TwitterButton;

    void Init() override {}
    // Opens without running ShowAction.
    void Show() override;
    void OnClickBackButton() override;
    // Switches the looped sound's mute; the one-shots are left alone.
    void OnClickSoundButton();
    void OnClickFacebookButton();
    void OnClickInstagramButton();
    void OnClickTwitterButton();

protected:
    void OnCreated() override;
    void Tick() override;

private:
    // The screen point of a primary pointer that went down this frame.
    [[nodiscard]] static bool PointerWentDown(Vector2& screenPoint);
};
