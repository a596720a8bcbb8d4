#pragma once
// The studio's social screen: offers its Instagram, Facebook and Twitter pages and,
// for a visit, hands a character to the app (TakeAction), then closes two seconds
// later telling whether the character was taken (CloseAction).

#include "platform/loop/Routine.h"
#include "studio/ui/BaseScreen.h"

#include <functional>

class Button;
class Image;

class SocialScreen : public BaseScreen {
public:
    static inline Ref<SocialScreen> Instance;
    [[nodiscard]] static int CharacterId() { return Instance ? Instance->characterId : 0; }

    int characterId = 0;               // the character handed out
    Ref<Image> characterImage;
    Ref<Button> instagramButton;
    Ref<Button> facebookButton;
    Ref<Button> twitterButton;
    Ref<Button> notNowButton;
    std::function<void(int)> TakeAction;
    std::function<void(bool)> CloseAction;

    void Init() override {}
    void Show() override;
    // Closes, unless the character is being handed out.
    void OnClickBackButton() override;
    void OnClickInstagramButton();
    void OnClickFacebookButton();
    void OnClickTwitterButton();
    void TakeCharacter();
    void Close();

protected:
    void OnCreated() override;

private:
    static Routine TakeCharacterRoutine(Ref<SocialScreen> screen);
    bool takeCharacter = false;
};
