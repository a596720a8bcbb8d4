#pragma once
// A consumable item's button: shows how many of its item the player holds (with an
// in-stock or out-of-stock decoration), uses one on a click and runs the item's
// effect, or opens the purchase dialog when none is left. The first activation of
// any button of an item on a fresh installation grants one free piece.

#include "framework/data/Item.h"
#include "framework/ui/ButtonBehaviour.h"

#include <vector>

class Text;

class ItemBehaviour : public ButtonBehaviour {
public:
    // Every live item button, in order of creation.
    static inline std::vector<Ref<ItemBehaviour>> Items;
    ITEM nItem = ITEM::NOTHING;
    Ref<Text> m_count;           // the count, optional
    Ref<GameObject> m_instock;   // shown while the player holds the item
    Ref<GameObject> m_outstock;  // shown while none is left

    // Uses one item and runs its effect when allowed and held, else opens the
    // purchase dialog for the item. Answers true.
    bool ONCLICK() override;
    [[nodiscard]] bool IsAllow() override { return true; }
    // The item's effect, run after one item was used.
    virtual void OnExcute() {}
    // Shows the current count and the matching decoration.
    virtual void Refresh();

    [[nodiscard]] bool Has() const { return Item::Has(nItem); }
    void In(int value = 1) { Item::In(nItem, value); }
    void Consume(int value = 1) { Item::Out(nItem, value); }
    [[nodiscard]] int Count() const { return Item::Get(nItem); }
    [[nodiscard]] bool IsItem() const { return Count() > 0; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override;
};

// The radar: marks the first live human with the HUD's hint circle.
class ButtonRadar : public ItemBehaviour {
public:
    // Only while a target is alive.
    [[nodiscard]] bool IsAllow() override;
    void OnExcute() override;
};

// The minigun: the rig swaps its rifle for the minigun and the level starts.
class ButtonMinigun : public ItemBehaviour {
public:
    [[nodiscard]] bool IsAllow() override;
    void OnExcute() override;
};

// The air strike: the view flies to the stage's overview to pick the target area.
class ButtonBombard : public ItemBehaviour {
public:
    [[nodiscard]] bool IsAllow() override;
    void OnExcute() override;
    // Starts the targeting of the stage's targeting camera, when the stage has one.
    void TargetingBegin();
};
