#include "platform/scene/ComponentClass.h"

#include <memory>
#include <unordered_map>

namespace {
// Keyed by the type_info object's address (one per class in a program linked as this
// one is): hashing the class's name instead would cost as much as a dynamic_cast.
std::unordered_map<const std::type_info*, std::unique_ptr<ComponentClass>>& Classes() {
    static std::unordered_map<const std::type_info*, std::unique_ptr<ComponentClass>> classes;
    return classes;
}
uint32_t slots = 0;
}  // namespace

const ComponentClass& ComponentClass::Of(const std::type_info& type) {
    auto& record = Classes()[&type];
    if (!record) record = std::make_unique<ComponentClass>(type);
    return *record;
}

void ComponentClass::Learn(uint32_t slot, int32_t offset) const {
    if (slot >= offsets.size()) offsets.resize(slot + 1, unknown);
    offsets[slot] = offset;
}

uint32_t ComponentClass::NextSlot() { return slots++; }
