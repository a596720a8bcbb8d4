#pragma once
// A bare application object whose one-shot sound service plays on an audio source.

// Makes it in the active scene; ApplicationBehaviourBase::This points to it after.
void MakeApplicationWithSound();
