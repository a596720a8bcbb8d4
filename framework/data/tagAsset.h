#pragma once
// One entry of the weapon catalogue, shared by reference between the catalogue's
// lists and its callers; its unlock progress is kept in the preference store.

#include "framework/data/ASSET_CATEGORY.h"
#include "framework/data/ASSET_TYPE.h"

#include <string>

struct tagAsset {
    std::string id;   // the template's name and the key part of the stored values
    ASSET_TYPE type = ASSET_TYPE::NOTHING;
    ASSET_CATEGORY category = ASSET_CATEGORY::NOTHING;
    int unlock_level = 0;   // unlocked from this level number on; 0: from the start
    float yield = 0.0f;     // unlock progress; full at 1 and above
    int price = 0;          // in gold
    int nIndex = 0;         // position in its type list (rifles, specials, scopes); 0 otherwise

    [[nodiscard]] int Index() const { return nIndex; }
    [[nodiscard]] int Price() const { return price; }
    // Locked while the combined level number is below the unlock level and the
    // progress is not full.
    [[nodiscard]] bool IsLock() const;
    // IsLock as it stood at the previous level.
    [[nodiscard]] bool IsLock2() const;
    // Adds value to the progress and stores it under "Assets.<id>.Yield".
    void FillYield(float value);
    // "<id> (<type>)", or the type alone without an id.
    [[nodiscard]] std::string ToString() const;
};
