/*
 * Defines the catalogue categories with fixed numbers and pairs each with its text name in a
 * table.
 */
#pragma once
// The categories of the weapon catalogue (the shop's tabs).

#include "platform/core/EnumNames.h"

enum class ASSET_CATEGORY { NOTHING = 0, SNIPER = 1, PISTOL = 2, SHOTGUN = 3, RIFLE = 4, CHARACTER = 5, END = 6 };

// A category added to the enum needs an entry here too. CAssets keeps its own name switch and its
// own list of categories to match, which have to follow as well.
template <>
struct EnumNames<ASSET_CATEGORY> {
    static constexpr EnumName<ASSET_CATEGORY> values[] = {
        {ASSET_CATEGORY::NOTHING, "NOTHING"}, {ASSET_CATEGORY::SNIPER, "SNIPER"},   {ASSET_CATEGORY::PISTOL, "PISTOL"},
        {ASSET_CATEGORY::SHOTGUN, "SHOTGUN"}, {ASSET_CATEGORY::RIFLE, "RIFLE"},     {ASSET_CATEGORY::CHARACTER, "CHARACTER"},
        {ASSET_CATEGORY::END, "END"}};
};
