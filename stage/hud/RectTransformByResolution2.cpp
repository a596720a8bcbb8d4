/*
 * Fits a UI element to the screen's aspect class. OnCreated finds the rectangle and calls Init,
 * which looks up the values and passes them to ChangePositionAndScale; OnBegin repeats this once
 * and then disables the component.
 */
#include "stage/hud/RectTransformByResolution2.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "studio/ui/ResolutionInfo.h"

void RectTransformByResolution2::OnCreated() {
    // Null when the object's transform is not a RectTransform; ChangePositionAndScale then leaves
    // the element alone.
    rectTrans = dynamic_cast<RectTransform*>(&transform());
    Init();
}

void RectTransformByResolution2::OnBegin() {
    OnCreated();
    SetEnabled(false);
}

void RectTransformByResolution2::Init() {
    initialized = true;
    ResolutionInfo info;
    // When the lookup returns false, the element keeps its layout.
    if (ResolutionInfo::ForAspectClassOf(*this, info))
        ChangePositionAndScale(info.Pos, info.Scale, info.Size, info.OffsetHorizontal, info.OffsetVertical);
}

void RectTransformByResolution2::ChangePositionAndScale(Vector2 pos, float scale, Vector2 size, Vector2 offsetHorizontal,
                                                        Vector2 offsetVertical) {
    if (!rectTrans) return;
    ResolutionInfo{pos, scale, size, offsetHorizontal, offsetVertical}.ApplyTo(*rectTrans);
}

// Pastes the class name onto five field names, so Ipad gives posIpad, scaleIpad and so on; a new
// class needs members with the same suffix.
#define RESOLUTION_FIELDS(Class)                                                                            \
    FIELD(RectTransformByResolution2, pos##Class), FIELD(RectTransformByResolution2, scale##Class),          \
        FIELD(RectTransformByResolution2, size##Class), FIELD(RectTransformByResolution2, offsetHorizontal##Class), \
        FIELD(RectTransformByResolution2, offsetVertical##Class)

REGISTER_COMPONENT(RectTransformByResolution2, Behaviour, RESOLUTION_FIELDS(Standard), RESOLUTION_FIELDS(Galaxy),
                   RESOLUTION_FIELDS(GalaxyTab), RESOLUTION_FIELDS(Ipad));
