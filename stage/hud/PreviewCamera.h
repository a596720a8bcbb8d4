#pragma once
// On a target's preview copy: at its first frame it waits for the end of three
// frames, so the preview camera has drawn the copy before anything else happens.

#include "platform/scene/Behaviour.h"

class PreviewCamera : public Behaviour {
protected:
    void OnBegin() override;

private:
    Routine Wait();
};
