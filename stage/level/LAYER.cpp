/*
 * Looks up the layer numbers by name through a callback registered at static initialisation, and
 * reports missing shot layers.
 */
#include "stage/level/LAYER.h"

#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/scene/BuildList.h"

#include <utility>

namespace {
const bool reset = RunReset::Register([] { LAYER::Refresh(); });
}

void LAYER::Refresh() {
    TARGET = LayerMask::NameToLayer("Target");
    FIELD = LayerMask::NameToLayer("Field");
    PREVIEW = LayerMask::NameToLayer("Preview");
    UNRENDER = LayerMask::NameToLayer("Unrender");
    // Lets the next check log again, as the numbers may have changed.
    shotLayersChecked = false;
}

void LAYER::CheckShotLayers() {
    if (shotLayersChecked) return;
    // Set before the loop, so a repeated call in the same run stays silent.
    shotLayersChecked = true;
    for (const auto& [name, layer] : {std::pair{"Target", TARGET}, std::pair{"Field", FIELD}})
        if (layer < 0)
            Log::Error("LAYER: the build list names no layer [%s]; shots leave it out of their mask and meet "
                       "nothing on it, so no level can be cleared",
                       name);
}
