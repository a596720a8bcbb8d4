/*
 * Holds one ResolutionInfo per aspect class and applies the one that fits the screen to its own
 * object.
 */
#include "studio/ui/ResolutionResolver.h"

#include "platform/content/ComponentRegistry.h"

void ResolutionResolver::OnCreated() { Init(); }

void ResolutionResolver::Init() {
    if (initialized) return;
    initialized = true;
    if (const ResolutionInfo* info = ResolutionInfo::ForAspectClass(standard, galaxy, galaxyTab, ipad))
        ChangePositionAndScale(*info);
}

void ResolutionResolver::ChangePositionAndScale(const ResolutionInfo& info) {
    // Records the values as given, zeros included, so CurResolutionInfo tells what was requested
    // and not where the object ended up.
    curResolutionInfo = info;
    info.ApplyTo(transform());
}

REGISTER_COMPONENT(ResolutionResolver, Behaviour, FIELD(ResolutionResolver, standard),
                   FIELD(ResolutionResolver, galaxy), FIELD(ResolutionResolver, galaxyTab),
                   FIELD(ResolutionResolver, ipad));
