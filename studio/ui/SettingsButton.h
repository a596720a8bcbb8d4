#pragma once
// A labelled icon button.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <string>

class Button;
class Image;
class Sprite;
class Text;

class SettingsButton : public Behaviour {
public:
    Ref<Image> iconImage;
    Ref<Text> nameText;
    Ref<Button> button;

    // Sets the icon, the label and their colours, and adds clickAction to the
    // button's listeners (each call adds one more).
    void Init(const std::string& name, Ref<Sprite> icon, std::function<void()> clickAction, Color iconColor,
              Color textColor);
    void SetIcon(Ref<Sprite> icon);
};
