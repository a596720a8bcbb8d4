#pragma once
// The house-ad card: shows the promoted sibling app's name and video, counts its
// showings and opens its store page when tapped.

#include "platform/core/Math.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Behaviour.h"

#include <string>

class Button;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;

class HouseAdNative : public Behaviour {
public:
    Ref<GameObject> ad;               // the card's content
    Ref<GameObject> noAd;             // its empty state
    Ref<Button> button;               // the whole card
    Ref<Text> gameName;
    Ref<VideoPlayer> video;           // a child of `ad`
    Ref<RawImage> image;
    Ref<GameObject> loadingImage;
    Ref<GameObject> commingSoonText;

    // Shows the card's state: hidden when nothing is to be promoted, loading until a
    // list was parsed, else the promoted app.
    void Init();
    void ShowAd();
    void OnClickButton();

    [[nodiscard]] const std::string& StoreLink() const { return storeLink; }

protected:
    void OnCreated() override;

private:
    Routine PlayVideoRoutine();

    Vector2 initVideoPos{0.0f};
    float initVideoScale = 1.0f;
    std::string storeLink;
    bool haveToLoad = true;
    int contentsIndex = 0;
    RoutineHandle playVideoRoutine;
};
