/*
 * Registers Text on top of Graphic with its string, font, layout and best-fit fields; the colour
 * is not listed here.
 */
#include "platform/ui/Text.h"

#include "platform/content/ComponentRegistry.h"

REGISTER_COMPONENT(Text, Graphic, FIELD(Text, text), FIELD(Text, font), FIELD(Text, fontSize), FIELD(Text, fontStyle),
                   FIELD(Text, alignment), FIELD(Text, lineSpacing), FIELD(Text, supportRichText),
                   FIELD(Text, resizeTextForBestFit), FIELD(Text, resizeTextMinSize),
                   FIELD(Text, resizeTextMaxSize));
