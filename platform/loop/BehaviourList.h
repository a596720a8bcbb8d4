#pragma once
// BehaviourList: the behaviours that run one of the frame's callbacks, in creation
// order. The engine keeps one per callback and changes it as behaviours begin, are
// enabled, disabled, activated, deactivated or destroyed, so a frame visits only the
// behaviours with work to do.
//
// A walk (ForEach) may change the list it walks: a behaviour added ahead of the one
// being called (later in creation order) is visited in the same walk, one added
// behind it waits for the next walk, one removed is not visited; none is visited
// twice. So a walk runs exactly the behaviours that a scan of every behaviour in
// creation order, testing each when it is reached, would run.

#include <cstddef>
#include <cstdint>
#include <vector>

class Behaviour;

class BehaviourList {
public:
    // Adds the behaviour at its place in creation order (`order`, unique and growing
    // with creation).
    void Add(Behaviour& behaviour, uint64_t order);
    void Remove(const Behaviour& behaviour, uint64_t order);
    void Clear();
    [[nodiscard]] size_t Count() const { return entries.size() - holes; }

    template <class Call>
    void ForEach(Call&& call);

private:
    struct Entry {
        uint64_t order;
        Behaviour* behaviour;   // null: removed, erased after the next walk or when holes abound
    };
    [[nodiscard]] size_t After(uint64_t order) const;
    void EraseHoles();

    std::vector<Entry> entries;
    size_t holes = 0;
    uint64_t insertions = 0;   // moves the entries of a walk, which then finds its place again
    int walks = 0;             // walks under way (a callback may start another)
};

template <class Call>
void BehaviourList::ForEach(Call&& call) {
    ++walks;
    for (size_t i = 0; i < entries.size();) {
        const Entry entry = entries[i];
        if (!entry.behaviour) {
            ++i;
            continue;
        }
        const uint64_t before = insertions;
        call(*entry.behaviour);
        i = insertions == before ? i + 1 : After(entry.order);
    }
    if (--walks == 0 && holes > 0) EraseHoles();
}
