#pragma once
// The starter template's play screen: shown while a round is played.

#include "studio/template/TemplateScreen.h"

class PlayScreen : public TemplateScreen {};
