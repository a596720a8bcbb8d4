/*
 * Runs a settings panel with a sound switch, three page links and two ways to close it. Button
 * presses arrive through handlers wired at creation, while Tick looks for a new press each frame
 * and casts it into the UI to see whether the backdrop was hit. The mute state lives in
 * SoundManager, which is asked on each press of the sound button.
 */
#include "studio/ui/SettingsScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "studio/services/PublishManager.h"
#include "studio/services/SoundManager.h"

void SettingsScreen::OnCreated() {
    WireButton(BackButton, *this, &SettingsScreen::OnClickBackButton);
    WireButton(SoundButton, *this, &SettingsScreen::OnClickSoundButton);
    WireButton(FacebookButton, *this, &SettingsScreen::OnClickFacebookButton);
    WireButton(InstagramButton, *this, &SettingsScreen::OnClickInstagramButton);
    WireButton(TwitterButton, *this, &SettingsScreen::OnClickTwitterButton);
}

void SettingsScreen::Show() { gameObject().SetActive(true); }

void SettingsScreen::OnClickBackButton() { gameObject().SetActive(false); }

// Writes screenPoint only when it returns true. The mouse is asked first; otherwise the first
// touch counts, and only in its Began phase, so a finger that stays down doesn't report again.
bool SettingsScreen::PointerWentDown(Vector2& screenPoint) {
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = Input::mousePosition();
        screenPoint = Vector2(mouse.x, mouse.y);
        return true;
    }
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
        screenPoint = Input::GetTouch(0).position;
        return true;
    }
    return false;
}

void SettingsScreen::Tick() {
    Vector2 point{0.0f};
    if (!PointerWentDown(point)) return;
    const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(point);
    // Only the first hit counts, so a press on an element listed ahead of the backdrop leaves the
    // screen open. The name is compared as text, so renaming the element would stop this way of
    // closing.
    if (!hits.empty() && hits.front().gameObject && hits.front().gameObject->name == "Blind") OnClickBackButton();
}

void SettingsScreen::OnClickSoundButton() {
    // Without an argument MuteLoop reads the state; with one it sets it. A muted loop is therefore
    // switched on here, and only this branch plays the button sound.
    if (SoundManager::MuteLoop()) {
        if (SoundImage) SoundImage->sprite = SoundOn;
        SoundManager::MuteLoop(false);
        SoundManager::PlayButtonSound();
    } else {
        if (SoundImage) SoundImage->sprite = SoundOff;
        SoundManager::MuteLoop(true);
    }
}

void SettingsScreen::OnClickFacebookButton() { PublishManager::OpenFacebookPage(); }
void SettingsScreen::OnClickInstagramButton() { PublishManager::OpenInstagramPage(); }
void SettingsScreen::OnClickTwitterButton() { PublishManager::OpenTwitterPage(); }

REGISTER_COMPONENT(SettingsScreen, BaseScreen, FIELD(SettingsScreen, BackButton), FIELD(SettingsScreen, SoundButton),
                   FIELD(SettingsScreen, SoundImage), FIELD(SettingsScreen, SoundOn), FIELD(SettingsScreen, SoundOff),
                   FIELD(SettingsScreen, FacebookButton), FIELD(SettingsScreen, InstagramButton),
                   FIELD(SettingsScreen, TwitterButton));
