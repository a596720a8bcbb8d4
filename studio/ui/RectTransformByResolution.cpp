/*
 * Picks one of four sets of placement values by the screen's aspect class and applies it to the
 * component's rectangle. ResolutionInfo does both the choice and the writing; this class supplies
 * the fields and the target.
 */
#include "studio/ui/RectTransformByResolution.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "studio/ui/ResolutionInfo.h"

void RectTransformByResolution::OnCreated() {
    // Has to come before Init, which would otherwise find no rectangle to change.
    rectTransform = RectTransform::Of(&transform());
    Init();
}

void RectTransformByResolution::Init() {
    if (initialized) return;
    initialized = true;
    ResolutionInfo info;
    if (ResolutionInfo::ForAspectClassOf(*this, info))
        ChangePositionAndScale(info.Pos, info.Scale, info.Size, info.OffsetHorizontal, info.OffsetVertical);
}

void RectTransformByResolution::ChangePositionAndScale(Vector2 pos, float scale, Vector2 size,
                                                       Vector2 offsetHorizontal, Vector2 offsetVertical) {
    if (!rectTransform) return;
    ResolutionInfo{pos, scale, size, offsetHorizontal, offsetVertical}.ApplyTo(*rectTransform);
}

// Pastes the class name onto five field names, so RESOLUTION_FIELDS(Ipad) registers posIpad,
// scaleIpad and so on. The members must keep this naming.
#define RESOLUTION_FIELDS(Class)                                                                            \
    FIELD(RectTransformByResolution, pos##Class), FIELD(RectTransformByResolution, scale##Class),            \
        FIELD(RectTransformByResolution, size##Class), FIELD(RectTransformByResolution, offsetHorizontal##Class), \
        FIELD(RectTransformByResolution, offsetVertical##Class)

REGISTER_COMPONENT(RectTransformByResolution, Behaviour, RESOLUTION_FIELDS(Standard), RESOLUTION_FIELDS(Galaxy),
                   RESOLUTION_FIELDS(GalaxyTab), RESOLUTION_FIELDS(Ipad));
