/*
 * Offers a character in return for opening one of three social pages. A page button opens its
 * page, calls TakeAction and starts a routine that closes the screen after a short wait. The
 * takeCharacter flag ties the steps together: it holds off the back button during the wait and
 * tells CloseAction whether the character was taken.
 */
#include "studio/ui/SocialScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "studio/services/AccessManager.h"
#include "studio/services/GameManager.h"
#include "studio/services/PublishManager.h"
#include "studio/services/SpriteAtlasManager.h"

namespace {
// The variable exists only so that the registration runs during static initialization. Instance is
// static and would otherwise keep its value until something emptied it.
const bool reset = RunReset::Register([] { SocialScreen::Instance.Reset(); });
constexpr float handOutSeconds = 2.0f;
}  // namespace

void SocialScreen::OnCreated() {
    // A further screen hides itself and returns before its buttons are wired, leaving Instance
    // with the first.
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    WireButton(instagramButton, *this, &SocialScreen::OnClickInstagramButton);
    WireButton(facebookButton, *this, &SocialScreen::OnClickFacebookButton);
    WireButton(twitterButton, *this, &SocialScreen::OnClickTwitterButton);
    WireButton(notNowButton, *this, &SocialScreen::OnClickBackButton);
}

void SocialScreen::Show() {
    gameObject().SetActive(true);
    if (characterImage && SpriteAtlasManager::Instance)
        characterImage->sprite = SpriteAtlasManager::Instance->GetGrouperPreview(characterId);
    // Clears the result of the last opening; left true, it would block the back button.
    takeCharacter = false;
}

void SocialScreen::OnClickBackButton() {
    // During the hand-out the routine closes the screen itself, and closing here as well would run
    // CloseAction twice.
    if (!takeCharacter) Close();
}

// Offline, the page operations show the no-internet dialog; the character is handed out either way.
void SocialScreen::OnClickInstagramButton() {
    PublishManager::OpenInstagramPage();
    TakeCharacter();
}

void SocialScreen::OnClickFacebookButton() {
    PublishManager::OpenFacebookPage();
    TakeCharacter();
}

void SocialScreen::OnClickTwitterButton() {
    PublishManager::OpenTwitterPage();
    TakeCharacter();
}

void SocialScreen::TakeCharacter() {
    // Runs at once, before the wait, so the character is handed over even if the screen goes away
    // meanwhile.
    if (TakeAction) TakeAction(characterId);
    // On the application shell, so that it goes on while this screen is hidden.
    GameManager::StartStaticRoutine(TakeCharacterRoutine(Ref<SocialScreen>(this)));
}

// The handle is passed by value so that the coroutine owns a copy across the wait. It is tested
// again afterwards, since the screen may be gone by then.
Routine SocialScreen::TakeCharacterRoutine(Ref<SocialScreen> screen) {
    AccessManager::Social(true);
    if (screen) screen->takeCharacter = true;
    co_await WaitForSeconds{handOutSeconds};
    if (screen) screen->Close();
}

void SocialScreen::Close() {
    // The listener gets true after a hand-out and false after Not now, and runs while the screen
    // is still active.
    if (CloseAction) CloseAction(takeCharacter);
    gameObject().SetActive(false);
}

REGISTER_COMPONENT(SocialScreen, BaseScreen, FIELD(SocialScreen, characterId), FIELD(SocialScreen, characterImage),
                   FIELD(SocialScreen, instagramButton), FIELD(SocialScreen, facebookButton),
                   FIELD(SocialScreen, twitterButton), FIELD(SocialScreen, notNowButton));
