/*
 * Counts items in the player preferences, under keys built by GetAlias. In and Out read the count,
 * hold the new one at INT_MAX or at 0, store it and only then call Refresh, so a button that
 * rereads the stock finds the new value.
 */
#include "framework/data/Item.h"

#include "meta/economy/ItemBehaviour.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <climits>

namespace {

const char* NameOf(ITEM item) {
    switch (item) {
    case ITEM::NOTHING: return "NOTHING";
    case ITEM::GOLD: return "GOLD";
    case ITEM::RADAR: return "RADAR";
    case ITEM::MINIGUN: return "MINIGUN";
    case ITEM::BOMBARD: return "BOMBARD";
    case ITEM::END: return "END";
    }
    // Reached by a value outside the enumeration; GetAlias then writes the number, so 7 gives
    // "Item.7.Count".
    return nullptr;
}

}  // namespace

std::string Item::GetAlias(ITEM nItem) {
    const char* name = NameOf(nItem);
    return std::string("Item.") + (name ? name : std::to_string(static_cast<int>(nItem))) + ".Count";
}

int Item::Get(ITEM nItem) { return PlayerPrefs::GetInt(GetAlias(nItem), 0); }
bool Item::Has(ITEM nItem) { return PlayerPrefs::HasKey(GetAlias(nItem)); }

int Item::In(ITEM nItem, int value) {
    if (value <= 0) return Get(nItem);
    const int count = Get(nItem);
    // A full stock stays full rather than wrapping around to a negative count.
    const int stored = count > INT_MAX - value ? INT_MAX : count + value;
    PlayerPrefs::SetInt(GetAlias(nItem), stored);
    Refresh(nItem);
    return stored;
}

int Item::Out(ITEM nItem, int value) {
    if (value <= 0) return Get(nItem);
    // Taking 5 from a stock of 2 stores and answers 0; the shortfall is not reported.
    const int stored = std::max(Get(nItem) - value, 0);
    PlayerPrefs::SetInt(GetAlias(nItem), stored);
    Refresh(nItem);
    return stored;
}

void Item::Refresh(ITEM nItem) {
    // The list is copied, so a button's Refresh may change the original during the loop.
    const auto buttons = ItemBehaviour::Items;
    for (const Ref<ItemBehaviour>& button : buttons)
        if (button && button->nItem == nItem) button->Refresh();
}
