#pragma once
// UiOperations: the operations of game components that content may bind to UI
// events (a button's click, an event trigger's entries). A class registers each
// by name next to its definition:
//
//   REGISTER_UI_OPERATION(ButtonBehaviour, OnClick);
//
// The method takes no argument, one `Object*`, or one `PointerEventData*` (the
// pointer event of the event trigger entry that runs it; null for a button's click).
// Content binds a call as
//   {"target": {"ref": "id"}, "method": "OnClick", "argument": {"ref": "other"}}
// where the target names a component, or an object (its first component that has
// the operation), and the argument (optional) is handed to one-argument methods.
// A bound call runs whether or not its component is enabled or its object active:
// the game's own classes test their flags. A call whose target is gone does
// nothing; an unknown method is logged once per class and name and skipped.

#include "platform/content/FieldCodec.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class Component;
class PointerEventData;

// One call bound in content.
struct UiCall {
    Ref<Object> target;
    std::string method;
    Ref<Object> argument;   // may be empty

    static void Describe(RecordFields<UiCall>& fields);
};

class UiOperations {
public:
    using Operation = std::function<void(Component& target, Object* argument, PointerEventData* event)>;

    template <class T, class Call>
    static bool Register(const char* typeName, const char* method, Call call);

    // The operation `method` of the component's class or of a registered base;
    // null when there is none.
    [[nodiscard]] static const Operation* Find(const Component& target, const std::string& method);
    static void Invoke(const UiCall& call, PointerEventData* event = nullptr);
    static void InvokeAll(const std::vector<UiCall>& calls, PointerEventData* event = nullptr);

private:
    static bool Add(const std::string& typeName, const std::string& method,
                    std::function<bool(const Component&)> accepts, Operation call);
};

template <class T, class Call>
bool UiOperations::Register(const char* typeName, const char* method, Call call) {
    return Add(
        typeName, method, [](const Component& target) { return dynamic_cast<const T*>(&target) != nullptr; },
        [call](Component& target, Object* argument, PointerEventData* event) {
            call(static_cast<T&>(target), argument, event);
        });
}

#define REGISTER_UI_OPERATION(Type, Method)                                                                  \
    static const bool uiOperation##Type##Method [[maybe_unused]] = UiOperations::Register<Type>(            \
        #Type, #Method, [](auto& target, Object* argument, PointerEventData* event) {                        \
            if constexpr (requires { target.Method(event); }) target.Method(event);                          \
            else if constexpr (requires { target.Method(argument); }) target.Method(argument);               \
            else target.Method();                                                                            \
            (void)argument, (void)event;                                                                     \
        })
