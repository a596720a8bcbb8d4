#pragma once
// Blinks a HUD graphic: on for the first second of every two of game time, off
// while the level or the HUD has no use for it.

#include "platform/scene/Behaviour.h"

class Graphic;

class Flicker : public Behaviour {
public:
    Ref<Graphic> m_graphic;   // the first of its object or children

    void OnCreated() override;

protected:
    void Tick() override;
};
