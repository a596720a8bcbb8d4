#pragma once
// The cutscene character swap: before its first frame it replaces the timeline's
// default character with the player's chosen one and every weapon below it with the
// equipped rifle, keeping the timeline's tracks bound to the new ones.

#include "framework/components/TransformBehaviour.h"

class PlayableDirector;

class CharacterChange : public TransformBehaviour {
public:
    Ref<GameObject> m_character;                  // the character shown; replaced by the swap
    Ref<PlayableDirector> m_playableDirector;     // the timeline player bound to it, or none

    // Puts a copy of `sample` where the character stands and rebinds the timeline's
    // tracks from the old character's animator and weapon to the new one's. Nothing
    // for a null sample.
    void Change(GameObject* sample);
    [[nodiscard]] GameObject* Character() const { return m_character.Get(); }

protected:
    void OnBegin() override;

private:
    void ReplaceWeapons();
    // Every track of the timeline bound to `from` is bound to `to`.
    void Rebind(Object* from, Object* to);
};
