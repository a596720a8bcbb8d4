/*
 * Turns a click on an item button into either the use of one piece or the purchase dialog. ONCLICK
 * in the base class makes that choice with the virtual IsAllow and the count, takes the piece and
 * then calls the virtual OnExcute, where radar, minigun and bombard put their effects. Buttons
 * enter the shared Items list on creation and leave it on destruction.
 */
#include "meta/economy/ItemBehaviour.h"

#include "framework/components/HumanoidNode.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/StickBehaviour.h"
#include "meta/economy/ViewPurchase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/powerups/BombardTargetingCamera.h"
#include "stage/powerups/SnipingPointPivot.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

#include <algorithm>
#include <string>

namespace {

using HUD = InterfaceEventListener;

// The list is static and would otherwise carry its references from one run into the next.
const bool reset = RunReset::Register([] { ItemBehaviour::Items.clear(); });

// The level starts as with the first tap.
void StartLevel() {
    if (StageBehaviour* stage = StageBehaviour::Get()) stage->OnStart(true);
}

}  // namespace

void ItemBehaviour::OnCreated() {
    ButtonBehaviour::OnCreated();
    // The search keeps a repeated OnCreated call from listing the same button twice.
    if (std::find(Items.begin(), Items.end(), Ref<ItemBehaviour>(this)) == Items.end()) Items.emplace_back(this);
}

void ItemBehaviour::OnActivated() {
    // Only real items have a stock; a button left without its item grants nothing.
    if (nItem >= ITEM::GOLD && nItem < ITEM::END && !Has()) In(1);
    // Comes after the possible grant, so the count shown includes the free piece.
    Refresh();
}

void ItemBehaviour::OnDestroyed() {
    // Entries whose object is gone are dropped along with this button's own.
    std::erase_if(Items, [this](const Ref<ItemBehaviour>& item) { return item.Raw() == this || !item; });
}

bool ItemBehaviour::ONCLICK() {
    // A failed IsAllow also leads to the dialog: a radar click with 3 pieces but no living target
    // opens it and uses nothing.
    if (IsAllow() && Count() > 0) {
        // The piece is taken before the effect runs and is not given back here, which is why
        // IsAllow is tested first.
        Consume(1);
        OnExcute();
    } else {
        ViewPurchase::ON(nItem);
    }
    return true;
}

void ItemBehaviour::Refresh() {
    const int count = Count();
    // The count text keeps its old value in this case; just the decorations change.
    if (count <= 0) {
        LibraryBase::Inactive(m_instock.Get());
        LibraryBase::Active(m_outstock.Get());
        return;
    }
    if (Text* text = m_count.Get()) text->text = std::to_string(count);
    LibraryBase::Inactive(m_outstock.Get());
    LibraryBase::Active(m_instock.Get());
}

// --- the item buttons ----------------------------------------------------------

bool ButtonRadar::IsAllow() { return TargetBehaviour::GetLifeTargets() > 0; }

void ButtonRadar::OnExcute() {
    // OnExcute is public and can be called without ONCLICK, so it tests the condition itself.
    if (!IsAllow()) return;
    Trace::Line("item radar used");
    // The effect is made on the rig and then detached, so it does not follow the rig's movement.
    if (PlayerBehaviour* rig = PlayerBehaviour::Get())
        if (::Transform* effect = EffectBase::ON(&rig->transform(), "Effects/Radar")) effect->SetParent(nullptr, true);
    for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans) {
        HumanBehaviour* human = each.Get();
        if (!human || !human->IsActive() || !human->IsLife()) continue;
        StickBehaviour* circle = HUD::GetHintCircle();
        HumanoidNode* hips = human->Hips();
        if (circle && hips) {
            circle->Set(&hips->transform());
            circle->gameObject().SetActive(true);
        }
        // The search ends at the first living human even when the circle or the hips are missing,
        // so at most one human is marked.
        break;
    }
    HUD::Items(false);
}

bool ButtonMinigun::IsAllow() { return TargetBehaviour::GetLifeTargets() > 0; }

void ButtonMinigun::OnExcute() {
    if (!IsAllow()) return;
    Trace::Line("item minigun used");
    HUD::SnipeScreen(false);
    if (PlayerBehaviour* rig = PlayerBehaviour::Get()) {
        rig->Hide();
        if (SnipingPointPivot* pivot = rig->Pivot())
            MessageQueue::ON(Callback(pivot, &SnipingPointPivot::funcChangeMinigunAndShow), {}, {}, 0.5f);
    }
    HUD::Items(false);
    StartLevel();
}

bool ButtonBombard::IsAllow() { return TargetBehaviour::GetLifeTargets() > 0; }

void ButtonBombard::OnExcute() {
    if (!IsAllow()) return;
    Trace::Line("item bombard used");
    HUD::SnipeScreen(false);
    TargetingBegin();
    HUD::Items(false);
    StartLevel();
}

void ButtonBombard::TargetingBegin() {
    if (BombardTargetingCamera* targeting = BombardTargetingCamera::Get()) targeting->Startup();
}

REGISTER_COMPONENT(ItemBehaviour, ButtonBehaviour, FIELD(ItemBehaviour, nItem), FIELD(ItemBehaviour, m_count),
                   FIELD(ItemBehaviour, m_instock), FIELD(ItemBehaviour, m_outstock));
REGISTER_COMPONENT(ButtonRadar, ItemBehaviour);
REGISTER_COMPONENT(ButtonMinigun, ItemBehaviour);
REGISTER_COMPONENT(ButtonBombard, ItemBehaviour);
