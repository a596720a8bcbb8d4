#pragma once
// Tracked<T>: a public field whose every write is counted. Reads go through an
// implicit conversion to `const T&` (and `get()` or `->` for members such as `.x`);
// writes are whole-value assignments or compound assignments, each of which moves
// a run-wide change count. Caches built from the scene (the physics world's copy
// of the colliders, for one) compare the count with the one they were built at and
// skip re-reading the scene when nothing was written since.
//
// Two counts exist: SceneChanges for what the world is made of (transforms, layers,
// colliders, the hierarchy), and LayoutChanges for the UI layout's own inputs (the
// rectangles' anchors, pivots and sizes and the shape of UI trees), so that moving
// a target does not lay out the UI again. Tracked<T> counts on the first,
// Tracked<T, LayoutCount> on the second.

#include <cstdint>
#include <type_traits>
#include <utility>

namespace SceneChanges {
namespace detail {
inline uint64_t count = 1;
}
// The number of tracked writes so far this process; only ever grows.
[[nodiscard]] inline uint64_t Count() { return detail::count; }
// Marks the scene as changed (tracked writes call it; so do structural changes).
inline void Note() { ++detail::count; }
}  // namespace SceneChanges

namespace LayoutChanges {
namespace detail {
inline uint64_t count = 1;
}
// The number of layout changes so far this process; only ever grows.
[[nodiscard]] inline uint64_t Count() { return detail::count; }
// Marks the UI layout as changed.
inline void Note() { ++detail::count; }
}  // namespace LayoutChanges

namespace HierarchyChanges {
namespace detail {
inline uint64_t count = 1;
}
// The number of re-parentings so far this process (caches of what lies above an
// object compare it); only ever grows.
[[nodiscard]] inline uint64_t Count() { return detail::count; }
inline void Note() { ++detail::count; }
}  // namespace HierarchyChanges

// Which count a Tracked field moves.
struct SceneCount {
    static void Note() { SceneChanges::Note(); }
};
struct LayoutCount {
    static void Note() { LayoutChanges::Note(); }
};

template <class T, class Changes = SceneCount>
class Tracked {
public:
    constexpr Tracked() = default;
    constexpr Tracked(const T& initial) : value(initial) {}  // NOLINT: implicit on purpose
    Tracked(const Tracked& other) : value(other.value) {}
    Tracked& operator=(const Tracked& other) { return *this = other.value; }
    Tracked& operator=(const T& next) {
        value = next;
        Changes::Note();
        return *this;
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
    // see through the conversion).
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator+(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() + b) { return a.value + b; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator+(const U& a, const Tracked& b) -> decltype(a + std::declval<const T&>()) { return a + b.value; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator-(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() - b) { return a.value - b; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator-(const U& a, const Tracked& b) -> decltype(a - std::declval<const T&>()) { return a - b.value; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator*(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() * b) { return a.value * b; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator*(const U& a, const Tracked& b) -> decltype(a * std::declval<const T&>()) { return a * b.value; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator/(const Tracked& a, const U& b) -> decltype(std::declval<const T&>() / b) { return a.value / b; }
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, Tracked>)
    friend auto operator/(const U& a, const Tracked& b) -> decltype(a / std::declval<const T&>()) { return a / b.value; }
    friend auto operator*(const Tracked& a, const Tracked& b) { return a.value * b.value; }
    friend auto operator-(const Tracked& a) { return -a.value; }

private:
    T value{};
};
