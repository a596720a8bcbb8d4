#pragma once
// Mask and RectMask2D: clip the UI below their object to its rectangle, for drawing
// and for the pointer (a part scrolled out of a viewport catches no press). A Mask
// clips to its graphic and may hide that graphic; a RectMask2D clips to the
// rectangle alone.

#include "platform/scene/Behaviour.h"

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

class RectMask2D : public Behaviour {};
