#pragma once
// Scripted props of a city stage, enabled by the scene's timeline or animation. The
// first jumps up to a fixed height in a short, sharp move; the second drops under
// physics. Both leave their parent first, keeping their place in the world.

#include "framework/components/TransformBehaviour.h"

class Stage03_City04_Action01 : public TransformBehaviour {
public:
    static constexpr float kHeight = 16.61966f;   // world height it moves to
    static constexpr float kTime = 0.15f;         // seconds
    static constexpr float kPower = 5.0f;         // curve power of the move

    // Caches the transform and waits disabled for the scene to enable it.
    void OnCreated() override;

protected:
    void OnBegin() override;
};

class Stage03_City04_Action02 : public TransformBehaviour {
public:
    void OnCreated() override;

protected:
    void OnBegin() override;
};
