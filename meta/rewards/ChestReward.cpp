/*
 * Keeps a row of keys in step with the prizes opened below the same chest. A tapped prize asks its
 * parent chest for an active key, sends its coins to the gold counter, marks itself opened and has
 * the chest use up one key. Expand adds keys and depends on Sort to bring the active ones into the
 * places that are laid out.
 */
#include "meta/rewards/ChestReward.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/PROPERTY.h"
#include "meta/economy/TakeItem.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOperations.h"
#include "stage/hud/InterfaceEventListener.h"
#include "meta/economy/uiGold.h"

#include <algorithm>

namespace {
const Color kUsed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kCoinGold = 10;
constexpr int kMaxCoins = 20;
constexpr float kBurstSeconds = 0.35f;
constexpr float kKeySpacing = 150.0f;
constexpr int kLaidOut = 5;

void Redden(const Component& part) {
    if (::Image* image = part.GetComponent<::Image>()) image->color = kUsed;
}
}  // namespace

void ChestRewardKey::Consume() {
    isActive = false;
    Redden(*this);
}

void ChestReward::OnCreated() {
    Behaviour::OnCreated();
    Keys.clear();
    // The active keys only: the key template may sit among them, switched off.
    for (ChestRewardKey* key : GetComponentsInChildren<ChestRewardKey>()) Keys.emplace_back(key);
}

void ChestReward::OnBegin() {
    Behaviour::OnBegin();
    InterfaceEventListener::CrossPromo(false);
}

void ChestReward::OnDestroyed() {
    Behaviour::OnDestroyed();
    InterfaceEventListener::CrossPromo(true);
}

bool ChestReward::Is() const {
    return std::any_of(Keys.begin(), Keys.end(), [](const Ref<ChestRewardKey>& key) { return key && key->Is(); });
}

void ChestReward::Consume() {
    // The search runs from the back, so the row is used up from its end and the active keys stay
    // together at the front once sorted.
    for (auto each = Keys.rbegin(); each != Keys.rend(); ++each)
        if (ChestRewardKey* key = each->Get(); key && key->Is()) {
            key->Consume();
            return;
        }
}

void ChestReward::Expand() {
    // The limit is tested once, before both keys are added: a row of 4 grows to 6, a row of 5 is
    // refused. Used keys count too.
    if (static_cast<int>(Keys.size()) > kExpandLimit) return;
    for (int i = 0; i < 2; ++i)
        if (::Transform* added = LibraryBase::Create(layerKeys.Get(), keySample.Get()))
            if (ChestRewardKey* key = added->GetComponent<ChestRewardKey>()) {
                // The sample may be switched off, so its copy is switched on here.
                added->gameObject().SetActive(true);
                Keys.emplace_back(key);
            }
    // Sorting before the layout moves new keys ahead of used ones: three used keys and two new
    // ones become two active, then three used.
    Sort();
    // Index 2 is the centre, so the five places are at -300, -150, 0, 150 and 300. A sixth key
    // keeps the position it was created with.
    for (int i = 0; i < std::min<int>(kLaidOut, static_cast<int>(Keys.size())); ++i)
        if (ChestRewardKey* key = Keys[static_cast<size_t>(i)].Get())
            key->transform().localPosition = Vector3(kKeySpacing * static_cast<float>(i - 2), 0.0f, 0.0f);
}

void ChestReward::Sort() {
    // Only the references in Keys change places; the objects' order under their parent stays the
    // same. Empty references are never swapped.
    for (size_t i = 0; i + 1 < Keys.size(); ++i)
        for (size_t j = i + 1; j < Keys.size(); ++j)
            if (Keys[i] && Keys[j] && !Keys[i]->Is() && Keys[j]->Is()) std::swap(Keys[i], Keys[j]);
}

bool ChestRewardItem::IsKey() const {
    const ChestReward* chest = GetComponentInParent<ChestReward>(true);
    return chest && chest->Is();
}

void ChestRewardItem::Consume() {
    if (ChestReward* chest = GetComponentInParent<ChestReward>(true)) chest->Consume();
}

bool ChestRewardItem::ONCLICK() {
    // An opened prize holds 0 and is refused before the key test, so a second tap cannot cost
    // another key.
    if (nValue <= 0 || !IsKey()) return true;
    // The default value of 100 gives 11 coins; from 190 upwards the cap of 20 applies.
    const int coins = static_cast<int>(std::min(static_cast<float>(nValue) / 10.0f + 1.0f, static_cast<float>(kMaxCoins)));
    uiGold* counter = InterfaceEventListener::GetGold();
    RectTransform* text = counter ? counter->GetTextTransform() : nullptr;
    // Without a gold counter the coins are aimed at the origin.
    const Vector3 target = text ? text->position() : Vector3(0.0f);
    for (int i = 0; i < coins; ++i) {
        ::Transform* coin = MainUI::Create(transform().position(), "Coin");
        TakeItem* flying = coin ? coin->GetComponentInChildren<TakeItem>(true) : nullptr;
        if (!flying) continue;
        // The third argument spreads the burst: with 11 coins it climbs from 0 to about 0.32,
        // staying below kBurstSeconds.
        flying->ON(target, static_cast<float>(kCoinGold), kBurstSeconds * static_cast<float>(i) / static_cast<float>(coins),
                   PROPERTY::NOTHING);
    }
    // The prize is closed off even if some coins could not be made, and exactly one key is used
    // whatever the number of coins.
    nValue = 0;
    Redden(*this);
    Consume();
    return true;
}

REGISTER_COMPONENT(ChestRewardKey, TransformBehaviour, FIELD(ChestRewardKey, isActive));
REGISTER_COMPONENT(ChestReward, Behaviour, FIELD(ChestReward, layerKeys), FIELD(ChestReward, keySample));
REGISTER_UI_OPERATION(ChestReward, Expand);
REGISTER_COMPONENT(ChestRewardItem, ButtonBehaviour);
