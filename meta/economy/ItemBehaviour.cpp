#include "meta/economy/ItemBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

#include <algorithm>

namespace {
const bool reset = RunReset::Register([] { ItemBehaviour::Items.clear(); });
}

void ItemBehaviour::OnCreated() {
    if (std::find(Items.begin(), Items.end(), Ref<ItemBehaviour>(this)) == Items.end()) Items.emplace_back(this);
}

void ItemBehaviour::OnDestroyed() {
    std::erase_if(Items, [this](const Ref<ItemBehaviour>& item) { return item.Raw() == this || !item; });
}

REGISTER_COMPONENT(ItemBehaviour, Behaviour, FIELD(ItemBehaviour, nItem));
