#include "stage/hud/RectTransformByResolution2.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/RectTransformExtensions.h"

namespace {

// The non-zero parts of `value` replace those of `current`.
Vector2 Overlay(Vector2 current, Vector2 value) {
    return {value.x != 0.0f ? value.x : current.x, value.y != 0.0f ? value.y : current.y};
}

bool Any(Vector2 value) { return value.x != 0.0f || value.y != 0.0f; }

}  // namespace

void RectTransformByResolution2::OnCreated() {
    rectTrans = dynamic_cast<RectTransform*>(&transform());
    Init();
}

void RectTransformByResolution2::OnBegin() {
    OnCreated();
    SetEnabled(false);
}

void RectTransformByResolution2::Init() {
    initialized = true;
    if (DeviceManager::StandardScreen())
        ChangePositionAndScale(posStandard, scaleStandard, sizeStandard, offsetHorizontalStandard, offsetVerticalStandard);
    else if (DeviceManager::GalaxyScreen())
        ChangePositionAndScale(posGalaxy, scaleGalaxy, sizeGalaxy, offsetHorizontalGalaxy, offsetVerticalGalaxy);
    else if (DeviceManager::GalaxyTabScreen())
        ChangePositionAndScale(posGalaxyTab, scaleGalaxyTab, sizeGalaxyTab, offsetHorizontalGalaxyTab,
                               offsetVerticalGalaxyTab);
    else if (DeviceManager::IpadScreen())
        ChangePositionAndScale(posIpad, scaleIpad, sizeIpad, offsetHorizontalIpad, offsetVerticalIpad);
}

void RectTransformByResolution2::ChangePositionAndScale(Vector2 pos, float scale, Vector2 size, Vector2 offsetHorizontal,
                                                        Vector2 offsetVertical) {
    RectTransform* rect = rectTrans.Get();
    if (!rect) return;
    if (Any(pos)) rect->SetAnchoredPosition(Overlay(rect->anchoredPosition(), pos));
    if (scale != 0.0f) rect->localScale = Vector3(scale);
    if (Any(size)) rect->sizeDelta = Overlay(rect->sizeDelta, size);
    if (offsetHorizontal.x != 0.0f) RectTransformExtensions::Left(rect, offsetHorizontal.x);
    if (offsetHorizontal.y != 0.0f) RectTransformExtensions::Right(rect, offsetHorizontal.y);
    if (offsetVertical.x != 0.0f) RectTransformExtensions::Top(rect, offsetVertical.x);
    if (offsetVertical.y != 0.0f) RectTransformExtensions::Bottom(rect, offsetVertical.y);
}

#define RESOLUTION_FIELDS(Class)                                                                            \
    FIELD(RectTransformByResolution2, pos##Class), FIELD(RectTransformByResolution2, scale##Class),          \
        FIELD(RectTransformByResolution2, size##Class), FIELD(RectTransformByResolution2, offsetHorizontal##Class), \
        FIELD(RectTransformByResolution2, offsetVertical##Class)

REGISTER_COMPONENT(RectTransformByResolution2, Behaviour, RESOLUTION_FIELDS(Standard), RESOLUTION_FIELDS(Galaxy),
                   RESOLUTION_FIELDS(GalaxyTab), RESOLUTION_FIELDS(Ipad));
