#pragma once
// Callback: a stored call `void(Var wParam, Var lParam)` with identity. Two callbacks
// compare equal when both call the same member function on the same object, or the
// same free function. The object is held by Ref, so calling a callback whose object
// has been destroyed does nothing.

#include "platform/core/Ref.h"
#include "platform/core/Var.h"

#include <array>
#include <cstring>
#include <string>
#include <typeindex>
#include <typeinfo>

class Callback {
public:
    using FreeFunction = void (*)(Var, Var);

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(FreeFunction function) : freeFunction(function) {}

    template <class T, class Base>
    Callback(T* object, void (Base::*method)(Var, Var));

    // A callback that still calls its object after the object has been destroyed
    // (its memory stays valid while the callback holds it): for completions whose
    // object is meant to end before they arrive.
    template <class T, class Base>
    static Callback Outliving(T* object, void (Base::*method)(Var, Var)) {
        Callback callback(object, method);
        callback.outlives = true;
        return callback;
    }

    // Calls the function; does nothing when empty or when the object is dead.
    void operator()(Var wParam = {}, Var lParam = {}) const;
    void Invoke(Var wParam = {}, Var lParam = {}) const { (*this)(wParam, lParam); }

    // Set to something, regardless of whether its object still lives.
    [[nodiscard]] bool IsSet() const { return freeFunction || invoke; }
    explicit operator bool() const { return IsSet(); }
    [[nodiscard]] Ref<Object> Target() const { return target; }

    bool operator==(const Callback& other) const;
    // The target's name ("" when empty); "function" for a free function.
    [[nodiscard]] std::string ToString() const {
        if (freeFunction) return "function";
        return target.Raw() && target ? target->GetName() : std::string();
    }

private:
    static constexpr size_t methodKeySize = 2 * sizeof(void*);

    FreeFunction freeFunction = nullptr;
    Ref<Object> target;
    void (*invoke)(Object*, const void*, Var, Var) = nullptr;
    std::array<unsigned char, methodKeySize> method{};
    const std::type_info* methodType = nullptr;
    bool outlives = false;
};

template <class T, class Base>
Callback::Callback(T* object, void (Base::*member)(Var, Var)) : target(object) {
    using Method = void (Base::*)(Var, Var);
    static_assert(sizeof(Method) <= methodKeySize, "member function pointer larger than expected");
    std::memcpy(method.data(), &member, sizeof(Method));
    methodType = &typeid(Method);
    invoke = [](Object* self, const void* key, Var wParam, Var lParam) {
        Method m;
        std::memcpy(&m, key, sizeof(Method));
        (static_cast<Base*>(static_cast<T*>(self))->*m)(wParam, lParam);
    };
}

inline void Callback::operator()(Var wParam, Var lParam) const {
    if (freeFunction) {
        freeFunction(wParam, lParam);
        return;
    }
    // The life record's object is cleared when the memory itself goes (engine end).
    const auto& life = target.LifeRecord();
    if (!invoke || !life || !life->object || (!target && !outlives)) return;
    invoke(target.Raw(), method.data(), wParam, lParam);
}

inline bool Callback::operator==(const Callback& other) const {
    if (freeFunction || other.freeFunction) return freeFunction == other.freeFunction && !invoke && !other.invoke;
    if (!invoke || !other.invoke) return invoke == other.invoke;
    return target.Raw() == other.target.Raw() && *methodType == *other.methodType && method == other.method;
}
