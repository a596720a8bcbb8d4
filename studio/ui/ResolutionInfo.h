#pragma once
// The placement of a UI element (or a plain object) for one aspect class of the
// screen, and the rules that apply it. A zero component keeps the current value.

#include "platform/content/FieldCodec.h"
#include "platform/core/Math.h"

class Transform;

struct ResolutionInfo {
    Vector2 Pos{};                // anchored position (local x, y for a plain object)
    float Scale = 0.0f;           // uniform local scale
    Vector2 Size{};               // size delta
    Vector2 OffsetHorizontal{};   // x: left inset, y: right inset
    Vector2 OffsetVertical{};     // x: top inset, y: bottom inset

    static void Describe(RecordFields<ResolutionInfo>& fields);

    // The value of the first aspect class of the device service that holds, in the
    // order standard, galaxy, galaxy tab, iPad; null before the screen was measured.
    template <class T>
    [[nodiscard]] static const T* ForAspectClass(const T& standard, const T& galaxy, const T& galaxyTab,
                                                 const T& ipad);
    // The same for a component holding five fields per class (posStandard,
    // scaleStandard, sizeStandard, offsetHorizontalStandard, offsetVerticalStandard,
    // and so on for Galaxy, GalaxyTab and Ipad); false before the screen was measured.
    template <class Fields>
    [[nodiscard]] static bool ForAspectClassOf(const Fields& fields, ResolutionInfo& chosen);
    // Moves, scales, resizes and insets the object; size and insets need a UI rectangle.
    void ApplyTo(Transform& target) const;

private:
    [[nodiscard]] static int AspectClass();   // 0..3 in the order above, -1 when none holds
};

template <class Fields>
bool ResolutionInfo::ForAspectClassOf(const Fields& f, ResolutionInfo& chosen) {
    switch (AspectClass()) {
    case 0:
        chosen = {f.posStandard, f.scaleStandard, f.sizeStandard, f.offsetHorizontalStandard, f.offsetVerticalStandard};
        return true;
    case 1:
        chosen = {f.posGalaxy, f.scaleGalaxy, f.sizeGalaxy, f.offsetHorizontalGalaxy, f.offsetVerticalGalaxy};
        return true;
    case 2:
        chosen = {f.posGalaxyTab, f.scaleGalaxyTab, f.sizeGalaxyTab, f.offsetHorizontalGalaxyTab,
                  f.offsetVerticalGalaxyTab};
        return true;
    case 3:
        chosen = {f.posIpad, f.scaleIpad, f.sizeIpad, f.offsetHorizontalIpad, f.offsetVerticalIpad};
        return true;
    default: return false;
    }
}

template <class T>
const T* ResolutionInfo::ForAspectClass(const T& standard, const T& galaxy, const T& galaxyTab, const T& ipad) {
    switch (AspectClass()) {
    case 0: return &standard;
    case 1: return &galaxy;
    case 2: return &galaxyTab;
    case 3: return &ipad;
    default: return nullptr;
    }
}
