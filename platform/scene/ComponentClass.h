#pragma once
// ComponentClass: what the engine learns about one concrete component class, kept
// once per class and reached from each component in one step. It answers type tests
// ("is this component a T?") from a table that one dynamic_cast per (class, T) pair
// fills, so GetComponent<T> and the like read a table entry instead of walking the
// class hierarchy; the answers are the dynamic_cast's own (derived classes count,
// interfaces reached by a cross cast too). It also remembers which of a behaviour
// class's per-frame callbacks the class does not override (see Behaviour.h), so the
// engine leaves every behaviour of that class out of those callbacks' lists.

#include <cstdint>
#include <typeinfo>
#include <vector>

class ComponentClass {
public:
    // The record of the class whose dynamic type is `type`; made on first use, kept
    // for the whole process.
    [[nodiscard]] static const ComponentClass& Of(const std::type_info& type);

    // The byte offset from a component of this class to its T part, `notA` when it is
    // no T, `unknown` while not yet asked.
    static constexpr int32_t unknown = INT32_MIN;
    static constexpr int32_t notA = INT32_MIN + 1;
    [[nodiscard]] int32_t OffsetAt(uint32_t slot) const {
        return slot < offsets.size() ? offsets[slot] : unknown;
    }
    void Learn(uint32_t slot, int32_t offset) const;

    // A small number per type a component is tested against, dense from 0 (the
    // table's index).
    template <class T>
    [[nodiscard]] static uint32_t SlotOf() {
        static const uint32_t slot = NextSlot();
        return slot;
    }

    // Per-frame callbacks of Behaviour that the class leaves to Behaviour's own
    // (empty) version; bits of Behaviour::Callbacks.
    [[nodiscard]] uint32_t InheritedCallbacks() const { return inherited; }
    void NoteInherited(uint32_t callbacks) const { inherited |= callbacks; }

    explicit ComponentClass(const std::type_info& classType) : type(&classType) {}
    [[nodiscard]] const std::type_info& Type() const { return *type; }

private:
    static uint32_t NextSlot();

    const std::type_info* type;
    mutable std::vector<int32_t> offsets;
    mutable uint32_t inherited = 0;
};
