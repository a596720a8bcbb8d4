#pragma once
// A bare application object whose one-shot sound service plays on an audio source,
// and a fixture holding one on the audio test content with its clip loaded.

#include "platform/testing/TestEngine.h"

class AudioClip;

// Makes it in the active scene; ApplicationBehaviourBase::This points to it after.
// With `messageQueue` it also runs the message queue service.
void MakeApplicationWithSound(bool messageQueue = false);

class SoundTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("audio"); }
    void SetUp() override;
    AudioClip* clip = nullptr;   // "Sounds/tick"
};
