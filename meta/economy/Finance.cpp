#include "meta/economy/Finance.h"

#include "meta/economy/Gold.h"
#include "meta/economy/uiGold.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <limits>

namespace {

// Stores the balance plus change, held inside the int range so a huge balance cannot
// wrap around to a negative one.
void Store(long long change) {
    const long long sum = static_cast<long long>(Finance::Get()) + change;
    const long long low = std::numeric_limits<int>::min();
    const long long high = std::numeric_limits<int>::max();
    PlayerPrefs::SetInt("Gold", static_cast<int>(std::clamp(sum, low, high)));
    uiGold::Refresh();
}

}  // namespace

int Finance::Get() { return Gold::Get(); }

void Finance::In(int value) {
    if (value >= 0) Store(value);
}

void Finance::Out(int value) {
    if (value >= 0) Store(-static_cast<long long>(value));
}

void Finance::ON(int value) {
    if (value > 0) {
        In(value);
        return;
    }
    // The magnitude of the lowest int does not fit an int; the most Out can take does.
    Out(value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value);
}
