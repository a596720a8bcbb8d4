/*
 * Keeps a table of named operations and runs the calls that UI events are bound to. Add fills the
 * table, Find picks the operation for a component, and Invoke resolves a call's target and runs
 * it. The table lasts for the whole program, while the record of reported misses is cleared by the
 * registered run reset.
 */
#include "platform/ui/UiOperations.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"

#include <set>

namespace {

// An operation is found by typeName through the class chain, or by accepts when no name in the
// chain matches.
struct Entry {
    std::string typeName;
    std::string method;
    std::function<bool(const Component&)> accepts;
    UiOperations::Operation call;
};

std::vector<Entry>& Entries() {
    // Built on first use, so Add works from static initialisers in other source files, whose order
    // is not fixed.
    static std::vector<Entry> entries;
    return entries;
}

std::set<std::string> reported;
const bool reset = RunReset::Register([] { reported.clear(); });

const UiOperations::Operation* FindByName(const std::string& typeName, const std::string& method) {
    // The pointer leads into the table and holds only until the next Add, which may move the
    // entries.
    for (const Entry& entry : Entries())
        if (entry.typeName == typeName && entry.method == method) return &entry.call;
    return nullptr;
}

}  // namespace

void UiCall::Describe(RecordFields<UiCall>& fields) {
    fields.Add("target", &UiCall::target).Add("method", &UiCall::method).Add("argument", &UiCall::argument);
}

bool UiOperations::Add(const std::string& typeName, const std::string& method,
                       std::function<bool(const Component&)> accepts, Operation call) {
    if (FindByName(typeName, method)) {
        Log::Error("UiOperations: [%s.%s] registered twice; the first one stays", typeName.c_str(), method.c_str());
        return false;
    }
    Entries().push_back({typeName, method, std::move(accepts), std::move(call)});
    return true;
}

const UiOperations::Operation* UiOperations::Find(const Component& target, const std::string& method) {
    // The registered class chain first, so a class's own operation wins over a base's.
    for (const ComponentType* type = ComponentRegistry::Find(target); type; type = ComponentRegistry::Find(type->baseName))
        if (const Operation* found = FindByName(type->name, method)) return found;
    // Reached when no registered name matched; the first entry added whose test accepts the
    // component wins.
    for (const Entry& entry : Entries())
        if (entry.method == method && entry.accepts(target)) return &entry.call;
    return nullptr;
}

void UiOperations::Invoke(const UiCall& call, PointerEventData* event) {
    Object* target = call.target.Get();
    // A call without a target is skipped silently; only a missing operation is logged.
    if (!target) return;
    Component* component = dynamic_cast<Component*>(target);
    const Operation* operation = component ? Find(*component, call.method) : nullptr;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // For a game object, the first living component that has the operation receives the call,
        // and the rest are not asked.
        for (const auto& candidate : object->Components()) {
            if (!candidate->IsAlive()) continue;
            if ((operation = Find(*candidate, call.method))) {
                component = candidate.get();
                break;
            }
        }
    }
    if (!operation) {
        const std::string where = component ? component->TypeName() : target->GetName();
        // One warning per pair of place and method, so a button pressed repeatedly does not flood
        // the log.
        if (reported.insert(where + "." + call.method).second)
            Log::Warning("UI: [%s] has no operation [%s]; the bound call is skipped", where.c_str(), call.method.c_str());
        return;
    }
    (*operation)(*component, call.argument.Get(), event);
}

void UiOperations::InvokeAll(const std::vector<UiCall>& calls, PointerEventData* event) {
    // A call may change the list (its button destroyed, its entries replaced).
    const std::vector<UiCall> snapshot = calls;
    // An entry that an earlier call removed still runs in this pass, and one that it added waits
    // for the next.
    for (const UiCall& call : snapshot) UiOperations::Invoke(call, event);
}
