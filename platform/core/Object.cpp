/*
 * Gives each object a life record shared with its handles and, in the checked build, stops the
 * program when a dead handle is called through. Handles can outlive the object because they hold
 * the record, not the object.
 */
#include "platform/core/Object.h"

#ifdef SNIPER_CHECK_REFS
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace {
int nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<ObjectLife>()), instanceId(nextInstanceId++) {
    life->object = this;
}

// Clearing the pointer makes ReportDeadRef fall back to its placeholder name.
Object::~Object() {
    life->alive = false;
    life->object = nullptr;
}

#ifdef SNIPER_CHECK_REFS
void ReportDeadRef(const ObjectLife& life, const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string typeName = status == 0 && demangled ? demangled : type.name();
    // The demangled text is malloc'd and already copied; free accepts null.
    std::free(demangled);
    // The memory is freed only at shutdown while a handle holds the record.
    const std::string name = life.object ? life.object->GetName() : "(freed at shutdown)";
    Log::Error("Ref: call through a dead handle to %s [%s]; test the handle before using it", typeName.c_str(),
               name.c_str());
    __sanitizer_print_stack_trace();
    std::abort();
}
#endif
