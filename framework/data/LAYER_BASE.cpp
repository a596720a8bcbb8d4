/*
 * Registers a run-reset hook that looks the layer numbers up again by name.
 */
#include "framework/data/LAYER_BASE.h"

#include "platform/core/RunReset.h"
#include "platform/scene/BuildList.h"

namespace {
const bool reset = RunReset::Register([] { LAYER_BASE::Refresh(); });
}

void LAYER_BASE::Refresh() {
    DEFAULT = LayerMask::NameToLayer("Default");
    UI = LayerMask::NameToLayer("UI");
}
