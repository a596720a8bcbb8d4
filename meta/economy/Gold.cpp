#include "meta/economy/Gold.h"

#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Finance.h"
#include "meta/economy/TakeItem.h"
#include "meta/economy/uiGold.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace {

constexpr int coinValue = 10;        // gold carried by one coin
constexpr int leastCoins = 20;       // a burst never has fewer coins
constexpr float burstSeconds = 0.35f;   // the last coin starts within this

// The world position of the HUD counter's text; the zero vector without a counter.
Vector3 CounterTarget() {
    uiGold* counter = uiGold::This.Get();
    RectTransform* text = counter ? counter->GetTextTransform() : nullptr;
    return text ? text->position() : Vector3(0.0f);
}

// A coin made at the position, or null when the template is missing or holds no item.
TakeItem* MakeCoin(Vector3 position) {
    Transform* coin = MainUI::Create(position, "Coin");
    return coin ? coin->gameObject().GetComponent<TakeItem>() : nullptr;
}

}  // namespace

int Gold::Get() { return PlayerPrefs::GetInt("Gold", 0); }

void Gold::In(int value) {
    if (value > 0) Finance::ON(value);
}

void Gold::Out(int value) { Finance::Out(value); }

bool Gold::Is(int value) { return value > 0 && Get() >= value; }

void Gold::Take(Vector3 position, int value) {
    if (value <= 0) return;
    const Vector3 target = CounterTarget();
    const int n = value / coinValue + 1;
    const float spacing = burstSeconds / static_cast<float>(std::max(n, leastCoins));
    int rest = value;
    int k = 0;
    for (; k < n && rest > 0; ++k) {
        // A copy without an item stays where it is made and pays nothing; its share
        // goes to the next coin.
        if (TakeItem* item = MakeCoin(position)) {
            item->ON(target, static_cast<float>(std::min(rest, coinValue)), static_cast<float>(k) * spacing,
                     PROPERTY::NOTHING);
            rest -= coinValue;
        }
    }
    for (; k < leastCoins; ++k)
        if (TakeItem* item = MakeCoin(position)) item->ON(target, 0.0f, static_cast<float>(k) * spacing, PROPERTY::NOTHING);
    // What no coin could carry (no main UI canvas, a template without an item) is paid
    // at once rather than lost.
    if (rest > 0) Finance::ON(rest);
}

void Gold::ONAndFore() {
    uiGold* counter = uiGold::This.Get();
    if (!counter) return;
    if (CanvasBehaviour* canvas = MainUI::Canvas())
        if (RectTransform* top = canvas->Transform()) {
            counter->transform().SetParent(top, false);
            counter->transform().SetAsLastSibling();
        }
    counter->gameObject().SetActive(true);
}
