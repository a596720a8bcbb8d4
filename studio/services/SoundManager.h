#pragma once
// The studio's sound service, as far as the library's button feedback needs it.

class SoundManager {
public:
    // Plays the shared button sound.
    static void PlayButtonSound();
};
