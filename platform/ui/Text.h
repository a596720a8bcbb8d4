#pragma once
// Text: a graphic that draws a string in a font. Headless nothing measures glyphs;
// the fields are kept for the desktop backend and for the game to read.

#include "platform/core/EnumNames.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text() { color = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}; }

    std::string text;
    std::string font = "DejaVuSans";   // a font name the backend knows
    int fontSize = 14;                 // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    // Picks the largest size in min..max at which the text fits its rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

template <>
struct EnumNames<Text::FontStyle> {
    static constexpr EnumName<Text::FontStyle> values[] = {
        {Text::FontStyle::Normal, "Normal"}, {Text::FontStyle::Bold, "Bold"}, {Text::FontStyle::Italic, "Italic"},
        {Text::FontStyle::BoldAndItalic, "BoldAndItalic"}};
};
