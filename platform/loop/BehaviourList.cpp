#include "platform/loop/BehaviourList.h"

#include <algorithm>
#include <cassert>

size_t BehaviourList::After(uint64_t order) const {
    const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                     [](uint64_t wanted, const Entry& entry) { return wanted < entry.order; });
    return static_cast<size_t>(at - entries.begin());
}

void BehaviourList::Add(Behaviour& behaviour, uint64_t order) {
    // Nearly always the newest: its place is the end.
    if (entries.empty() || entries.back().order < order) {
        entries.push_back({order, &behaviour});
    } else {
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(After(order)), {order, &behaviour});
    }
    ++insertions;
}

void BehaviourList::Remove(const Behaviour& behaviour, uint64_t order) {
    auto at = std::lower_bound(entries.begin(), entries.end(), order,
                               [](const Entry& entry, uint64_t wanted) { return entry.order < wanted; });
    // A behaviour removed and added again during one walk has a hole before its entry.
    while (at != entries.end() && at->order == order && at->behaviour != &behaviour) ++at;
    if (at == entries.end() || at->order != order) {
        assert(false && "removing a behaviour that is not listed");
        return;
    }
    // A hole, not an erase: a scene's teardown removes thousands one by one. Holes go
    // after a walk, or once they are half the list.
    at->behaviour = nullptr;
    ++holes;
    if (walks == 0 && holes * 2 > entries.size()) EraseHoles();
}

void BehaviourList::Clear() {
    entries.clear();
    holes = 0;
    ++insertions;
}

void BehaviourList::EraseHoles() {
    std::erase_if(entries, [](const Entry& entry) { return entry.behaviour == nullptr; });
    holes = 0;
}
