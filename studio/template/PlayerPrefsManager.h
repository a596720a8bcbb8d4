#pragma once
// The starter template's stored values: the level counter, skin, item, trail and
// progress choices and the gold, each read with its default and written at once.
// "Gold" is the same stored value as the game's gold balance.

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class PlayerPrefsManager : public Behaviour {
public:
    static inline Ref<PlayerPrefsManager> Instance;

    [[nodiscard]] static int LevelNum();
    static void LevelNum(int value);
    [[nodiscard]] static int SkinIndex();
    static void SkinIndex(int value);
    [[nodiscard]] static int ItemIndex();
    static void ItemIndex(int value);
    [[nodiscard]] static int TrailIndex();
    static void TrailIndex(int value);
    [[nodiscard]] static int ProgressSkinIndex();
    static void ProgressSkinIndex(int value);
    [[nodiscard]] static int ProgressSkinValue();
    static void ProgressSkinValue(int value);
    [[nodiscard]] static int Gold();
    static void Gold(int value);
    // Kept for games built on the template; it has nothing to do here.
    static void SetNewProgressSkinIndex() {}

protected:
    // The first one becomes Instance; later copies deactivate themselves.
    void OnCreated() override;
};
