/*
 * Searches on first use rather than at creation, and again on each call until a scroll view is
 * found.
 */
#include "framework/ui/InterfaceBehaviour.h"

#include "framework/ui/ScrollViewBehaviour.h"
#include "platform/content/ComponentRegistry.h"

ScrollViewBehaviour* InterfaceBehaviour::ScrollView() {
    if (!m_scrollview) m_scrollview = GetComponentInChildren<ScrollViewBehaviour>();
    return m_scrollview.Get();
}

REGISTER_COMPONENT(InterfaceBehaviour, FrameworkBehaviour);
