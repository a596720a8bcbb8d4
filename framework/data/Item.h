#pragma once
// The player's stock of each consumable item, kept in the preference store under
// "Item.<name>.Count"; every change refreshes that item's buttons.

#include <string>

#include "platform/core/EnumNames.h"

enum class ITEM { NOTHING = 0, GOLD = 1, RADAR = 2, MINIGUN = 3, BOMBARD = 4, END = 5 };

template <>
struct EnumNames<ITEM> {
    static constexpr EnumName<ITEM> values[] = {
        {ITEM::NOTHING, "NOTHING"}, {ITEM::GOLD, "GOLD"}, {ITEM::RADAR, "RADAR"}, {ITEM::MINIGUN, "MINIGUN"},
        {ITEM::BOMBARD, "BOMBARD"}, {ITEM::END, "END"}};
};

class Item {
public:
    // The item's key; a value outside the enumeration is written as its number.
    [[nodiscard]] static std::string GetAlias(ITEM nItem);
    [[nodiscard]] static int Get(ITEM nItem);
    // Whether the item's key is stored at all.
    [[nodiscard]] static bool Has(ITEM nItem);
    // Adds a positive value (held at the largest count); answers the stored count.
    static int In(ITEM nItem, int value = 1);
    // Takes a positive value away, never below 0; answers the stored count.
    static int Out(ITEM nItem, int value);
    // Runs Refresh on every live button of that item, in list order.
    static void Refresh(ITEM nItem);
};
