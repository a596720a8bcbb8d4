#pragma once
// Ref<T>: the game's non-owning handle to an engine object and the engine's null
// test. `if (ref)` is false for an empty handle and for an object whose
// destruction has been carried out. Holding a dead handle is safe. Calling through
// it (`->`, `*`) is a fault of the caller, who should have tested the handle: the
// sanitizer build (SNIPER_CHECK_REFS) stops there with an error naming the object
// and a stack trace; other builds reach an object that is dead but whose memory is
// still valid, where engine operations do nothing.

#include "platform/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#ifdef SNIPER_CHECK_REFS
// Logs the call through a dead handle (the object's type and name) with a stack
// trace, then aborts.
[[noreturn]] void ReportDeadRef(const ObjectLife& life, const std::type_info& type);
#endif

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object) {
        if (object) life = object->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life(other.LifeRecord()), ptr(other.Raw()) {}

    explicit operator bool() const { return ptr && life && life->alive; }
    // The object while it is alive, else null.
    [[nodiscard]] T* Get() const { return *this ? ptr : nullptr; }
    T* operator->() const {
        CheckAlive();
        return ptr;
    }
    T& operator*() const {
        CheckAlive();
        return *ptr;
    }

    // The object even when dead (memory valid while this handle lives); null when empty.
    [[nodiscard]] T* Raw() const { return ptr; }
    [[nodiscard]] const std::shared_ptr<ObjectLife>& LifeRecord() const { return life; }
    void Reset() { life.reset(); ptr = nullptr; }

    // A handle of another type to the same object when it is one (dynamic cast).
    template <class U>
    [[nodiscard]] Ref<U> As() const {
        if (!ptr) return {};
        return Ref<U>(dynamic_cast<U*>(ptr));
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        // Two dead handles both read as null, so they compare equal, as null == null.
        const bool a = static_cast<bool>(*this), b = static_cast<bool>(other);
        if (!a || !b) return a == b;
        return static_cast<const void*>(ptr) == static_cast<const void*>(other.Raw());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return other ? Get() == other : !*this; }

private:
    void CheckAlive() const {
#ifdef SNIPER_CHECK_REFS
        if (ptr && !life->alive) ReportDeadRef(*life, typeid(T));
#endif
    }

    std::shared_ptr<ObjectLife> life;
    T* ptr = nullptr;
};
