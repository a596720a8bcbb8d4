#include "platform/scene/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace {
std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>>& Classes() {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    return classes;
}
uint32_t slots = 0;
}  // namespace

const ComponentClass& ComponentClass::Of(const std::type_info& type) {
    auto& classes = Classes();
    auto& record = classes[std::type_index(type)];
    if (!record) record = std::make_unique<ComponentClass>(type);
    return *record;
}

void ComponentClass::Learn(uint32_t slot, int32_t offset) const {
    if (slot >= offsets.size()) offsets.resize(slot + 1, unknown);
    offsets[slot] = offset;
}

uint32_t ComponentClass::NextSlot() { return slots++; }
