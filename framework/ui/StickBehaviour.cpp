/*
 * Places a UI element over a world object by projecting the target's position onto the main canvas
 * in each late tick.
 */
#include "framework/ui/StickBehaviour.h"

#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"

void StickBehaviour::Set(::Transform* target) {
    m_target = target;
    Enable(true);
}

void StickBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void StickBehaviour::LateTick() {
    RectTransform* rect = Transform();
    // With the target lost the whole object is switched off, not just this component, so a later
    // Set does not show it again by itself.
    if (!m_target || !rect) {
        LibraryBase::Inactive(&gameObject());
        return;
    }
    rect->SetPosition(LibraryBase::WorldToCanvasPoint(FrameworkBase::Camera(), MainUI::Canvas(), m_target->position()));
}

REGISTER_COMPONENT(StickBehaviour, RectTransformBehaviour, FIELD(StickBehaviour, m_target));
