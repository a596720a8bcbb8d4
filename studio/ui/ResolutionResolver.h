#pragma once
// Moves, scales, resizes and insets its object once, at creation, with the values set
// for the device's aspect class. Nothing changes while the screen is not yet measured.

#include "platform/scene/Behaviour.h"
#include "studio/ui/ResolutionInfo.h"

class RectTransform;

class ResolutionResolver : public Behaviour {
public:
    ResolutionInfo standard;
    ResolutionInfo galaxy;
    ResolutionInfo galaxyTab;
    ResolutionInfo ipad;

    // Applies the aspect class's values; does its work only the first time.
    void Init();
    void ChangePositionAndScale(const ResolutionInfo& info);
    // The values applied (all zero before).
    [[nodiscard]] const ResolutionInfo& CurResolutionInfo() const { return curResolutionInfo; }

protected:
    void OnCreated() override;

private:
    bool initialized = false;
    ResolutionInfo curResolutionInfo;
};
