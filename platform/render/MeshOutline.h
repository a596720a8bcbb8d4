#pragma once
// MeshOutline: the outline effect drawn around the renderers of its object and
// its children while it is enabled on an active object. Headless nothing is drawn;
// the settings are kept for the desktop backend.

#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

// Which parts of the outlined meshes get the outline.
enum class OutlineMode { All = 0, Visible = 1, Hidden = 2 };

template <>
struct EnumNames<OutlineMode> {
    static constexpr EnumName<OutlineMode> values[] = {
        {OutlineMode::All, "All"}, {OutlineMode::Visible, "Visible"}, {OutlineMode::Hidden, "Hidden"}};
};

class MeshOutline final : public Behaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float width = 2.0f;              // pixels on the screen
    OutlineMode mode = OutlineMode::All;
};
