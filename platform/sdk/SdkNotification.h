#pragma once
// SdkNotification<Args...>: the listeners of one SDK notification. Handlers run in
// the order they were added; the id from Add removes one again. A handler added
// with an owner is skipped, and dropped, once its owner has been destroyed, so a
// component that forgets to remove its handler is never called after its end.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

template <class... Args>
class SdkNotification {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler, Ref<Object> owner = {}) {
        const int id = nextId++;
        entries.push_back({id, std::move(handler), owner, static_cast<bool>(owner.LifeRecord())});
        return id;
    }
    // Removing an unknown or already removed id does nothing.
    void Remove(int id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries.clear(); }
    // Handlers whose owner (if any) still lives.
    [[nodiscard]] int Count() const {
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& entry) { return entry.Live(); }));
    }

    // Calls every live handler. Handlers added or removed meanwhile take effect from
    // the next send; one removed by an earlier handler of this send is not called.
    void Send(Args... args) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.Live(); });
        const auto snapshot = entries;
        for (const Entry& entry : snapshot) {
            if (!entry.Live() || !Contains(entry.id)) continue;
            if (entry.handler) entry.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
        Ref<Object> owner;
        bool owned;
        [[nodiscard]] bool Live() const { return !owned || static_cast<bool>(owner); }
    };
    [[nodiscard]] bool Contains(int id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries;
    int nextId = 1;
};
