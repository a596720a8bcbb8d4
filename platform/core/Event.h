#pragma once
// Event<Args...>: a multicast list of handlers, called in the order they were added.
// Handlers added or removed while the event runs take effect from the next call.

#include <functional>
#include <vector>

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Adds a handler; the returned id removes it again.
    int Add(Handler handler) {
        const int id = nextId++;
        handlers.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(int id) {
        std::erase_if(handlers, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { handlers.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(handlers.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = handlers;
        for (const Entry& entry : snapshot) entry.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    int nextId = 1;
};
