#pragma once
// Tracked<T>: a public field whose every write is counted. Reads go through an
// implicit conversion to `const T&` (and `get()` or `->` for members such as `.x`);
// writes are whole-value assignments or compound assignments, each of which moves
// a run-wide change count. Caches built from the scene (the physics world's copy
// of the colliders, for one) compare the count with the one they were built at and
// skip re-reading the scene when nothing was written since.
//
// Tracked<T> moves SceneChanges, the count of what the world is made of;
// Tracked<T, LayoutChanges> moves the UI layout's own count, so that moving a target
// does not lay out the UI again.

#include <cstdint>
#include <type_traits>
#include <utility>

// A run-wide count of changes of one kind: only ever grows.
template <class Kind>
class ChangeCount {
public:
    [[nodiscard]] static uint64_t Count() { return count; }
    static void Note() { ++count; }

private:
    static inline uint64_t count = 1;
};

// Transforms, layers and colliders (every tracked write) and the hierarchy's
// structural changes (activity, re-parenting, destruction).
using SceneChanges = ChangeCount<struct SceneChangeKind>;
// The UI layout's inputs: the rectangles' anchors, pivots and sizes and the shape of
// UI trees (see RectTransform.h).
using LayoutChanges = ChangeCount<struct LayoutChangeKind>;
// Re-parentings: caches of what lies above an object compare it.
using HierarchyChanges = ChangeCount<struct HierarchyChangeKind>;
// Components attached to or taken off any object: caches of an object's component
// list compare it before the list itself.
using ComponentChanges = ChangeCount<struct ComponentChangeKind>;

// With `Stamped`, the field also keeps the change count its last write moved to (a
// transform's local values: world placements compare them); other fields do without.
template <class T, class Changes = SceneChanges, bool Stamped = false>
class Tracked {
    template <class U>
    using NotThis = std::enable_if_t<!std::is_same_v<std::remove_cvref_t<U>, Tracked>>;

public:
    constexpr Tracked() = default;
    constexpr Tracked(const T& initial) : value(initial) {}  // NOLINT: implicit on purpose
    Tracked(const Tracked& other) : value(other.value) {}
    Tracked& operator=(const Tracked& other) { return *this = other.value; }
    Tracked& operator=(const T& next) {
        value = next;
        Changes::Note();
        if constexpr (Stamped) writtenAt = Changes::Count();
        return *this;
    }
    // The change count this field's last write moved to (0: never written since it was
    // made). Counts only grow, so a cache built from several fields compares the
    // largest of their stamps with the one it was built at.
    [[nodiscard]] uint64_t WrittenAt() const
        requires Stamped
    {
        return writtenAt;
    }

    operator const T&() const { return value; }  // NOLINT: implicit on purpose
    [[nodiscard]] const T& get() const { return value; }
    const T* operator->() const { return &value; }
    template <class I>
    decltype(auto) operator[](I index) const { return value[index]; }

    template <class U>
    Tracked& operator+=(const U& other) { return *this = value + other; }
    template <class U>
    Tracked& operator-=(const U& other) { return *this = value - other; }
    template <class U>
    Tracked& operator*=(const U& other) { return *this = value * other; }
    template <class U>
    Tracked& operator/=(const U& other) { return *this = value / other; }

    friend bool operator==(const Tracked& a, const Tracked& b) { return a.value == b.value; }
    friend bool operator==(const Tracked& a, const T& b) { return a.value == b; }

    // Arithmetic reads as on the value (template operators of vector libraries do not
    // see through the conversion). The operand that is not this Tracked is refused in
    // the template's parameters, before its return type is formed: a compiler that
    // forms the return type before it checks a constraint would otherwise recurse.
    template <class U, class = NotThis<U>>
    friend auto operator+(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() + b) { return a.value + b; }
    template <class U, class = NotThis<U>>
    friend auto operator+(const U& a, const Tracked& b) -> decltype(a + std::declval<const T&>()) { return a + b.value; }
    template <class U, class = NotThis<U>>
    friend auto operator-(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() - b) { return a.value - b; }
    template <class U, class = NotThis<U>>
    friend auto operator-(const U& a, const Tracked& b) -> decltype(a - std::declval<const T&>()) { return a - b.value; }
    template <class U, class = NotThis<U>>
    friend auto operator*(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() * b) { return a.value * b; }
    template <class U, class = NotThis<U>>
    friend auto operator*(const U& a, const Tracked& b) -> decltype(a * std::declval<const T&>()) { return a * b.value; }
    template <class U, class = NotThis<U>>
    friend auto operator/(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() / b) { return a.value / b; }
    template <class U, class = NotThis<U>>
    friend auto operator/(const U& a, const Tracked& b) -> decltype(a / std::declval<const T&>()) { return a / b.value; }
    friend auto operator*(const Tracked& a, const Tracked& b) { return a.value * b.value; }
    friend auto operator-(const Tracked& a) { return -a.value; }

private:
    struct NoStamp {};
    T value{};
    [[no_unique_address]] std::conditional_t<Stamped, uint64_t, NoStamp> writtenAt{};
};
