#pragma once
// A consumable item's button: shows the item's stored count.

#include "framework/data/Item.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class ItemBehaviour : public Behaviour {
public:
    // Every live item button, in order of creation.
    static inline std::vector<Ref<ItemBehaviour>> Items;
    ITEM nItem = ITEM::NOTHING;

    // Shows the item's current count.
    virtual void Refresh() {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
