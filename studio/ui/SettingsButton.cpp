/*
 * Fills an image, a text and a button from a single call, skipping those that are not assigned.
 */
#include "studio/ui/SettingsButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

void SettingsButton::Init(const std::string& name, Ref<Sprite> icon, std::function<void()> clickAction,
                          Color iconColor, Color textColor) {
    if (iconImage) {
        iconImage->sprite = icon;
        iconImage->color = iconColor;
    }
    if (nameText) {
        nameText->text = name;
        nameText->color = textColor;
    }
    // An empty function is not added, since calling one throws std::bad_function_call.
    if (button && clickAction) button->onClick.Add(std::move(clickAction));
}

// Swaps the picture only; the colour set by Init stays.
void SettingsButton::SetIcon(Ref<Sprite> icon) {
    if (iconImage) iconImage->sprite = icon;
}

REGISTER_COMPONENT(SettingsButton, Behaviour, FIELD(SettingsButton, iconImage), FIELD(SettingsButton, nameText),
                   FIELD(SettingsButton, button));
