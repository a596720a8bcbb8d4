/*
 * Looks for the tween once, at creation; when none is found, Chubby does nothing.
 */
#include "framework/ui/IconBehaviour.h"

#include "framework/tweens/objChubby.h"
#include "platform/content/ComponentRegistry.h"

void IconBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    m_chubby = GetComponentInChildren<objChubby>();
}

void IconBehaviour::Chubby() {
    if (m_chubby) m_chubby->ON(0.0f, false);
}

REGISTER_COMPONENT(IconBehaviour, RectTransformBehaviour);
