/*
 * Keeps the camp-coin balance in PlayerPrefs and pays rewards as flying coins. In and Out both go
 * through Store, which writes the clamped sum and then refreshes the counter. Take launches coins
 * that credit themselves on arrival, so a payment comes in one coin at a time.
 */
#include "meta/economy/MetaCoin.h"

#include "framework/ui/MainUI.h"
#include "meta/economy/Finance.h"
#include "meta/economy/MetaCoinBehaviour.h"
#include "meta/economy/TakeItem.h"
#include "meta/economy/uiGold.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float coinSpacingSeconds = 0.035f;

const bool reset = RunReset::Register([] { MetaCoin::nReserve = 0; });

// Stores the balance plus change, held inside the int range so it cannot wrap around.
void Store(long long change) {
    // Summed in 64 bits: a balance of 2147483600 plus 100 is held at 2147483647.
    const long long sum = static_cast<long long>(MetaCoin::Get()) + change;
    const long long low = std::numeric_limits<int>::min();
    const long long high = std::numeric_limits<int>::max();
    PlayerPrefs::SetInt(MetaCoin::Identifier(), static_cast<int>(std::clamp(sum, low, high)));
    MetaCoinBehaviour::Refresh();
}

}  // namespace

int MetaCoin::Get() { return PlayerPrefs::GetInt(Identifier(), 0); }

void MetaCoin::In(int value) { Store(value); }

void MetaCoin::Out(int value) {
    if (value >= 0) Store(-static_cast<long long>(value));
}

void MetaCoin::Take(Vector3 position, int value, PROPERTY nProperty) {
    uiGold* counter = uiGold::This.Get();
    RectTransform* text = counter ? counter->GetTextTransform() : nullptr;
    // TakeItem reads the zero vector as no target and pays right after the scatter.
    const Vector3 target = text ? text->position() : Vector3(0.0f);
    int unpaid = 0;
    for (int i = 0; i < value; ++i) {
        Transform* coin = MainUI::Create(position, "MetaCoin");
        TakeItem* item = coin ? coin->gameObject().GetComponent<TakeItem>() : nullptr;
        if (!item) {
            ++unpaid;
            continue;
        }
        coin->localScale = Vector3(0.5f, 0.5f, 1.0f);
        // The index also counts coins that could not be made, so the third one starts at 0.07 s
        // either way.
        item->ON(target, 1.0f, static_cast<float>(i) * coinSpacingSeconds, nProperty);
    }
    // Coins that could not be made are paid at once rather than lost.
    if (unpaid <= 0) return;
    switch (nProperty) {
        case PROPERTY::META: In(unpaid); break;
        case PROPERTY::NOTHING: Finance::ON(unpaid); break;
        case PROPERTY::END: break;
    }
}
