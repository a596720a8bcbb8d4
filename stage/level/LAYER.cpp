#include "stage/level/LAYER.h"

#include "platform/core/RunReset.h"
#include "platform/scene/BuildList.h"

namespace {
const bool reset = RunReset::Register([] { LAYER::Refresh(); });
}

void LAYER::Refresh() {
    TARGET = LayerMask::NameToLayer("Target");
    FIELD = LayerMask::NameToLayer("Field");
    PREVIEW = LayerMask::NameToLayer("Preview");
    UNRENDER = LayerMask::NameToLayer("Unrender");
}
