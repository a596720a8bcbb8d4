/*
 * Stamps a view with its creation time and closes it by destroying its object.
 */
#include "framework/ui/ViewBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

void ViewBehaviour::OnCreated() {
    InterfaceBehaviour::OnCreated();
    fSince = ::Time::time;
}

// This base version answers true in every case.
bool ViewBehaviour::Release() {
    LibraryBase::Destroy(&gameObject());
    return true;
}

float ViewBehaviour::Since() const { return ::Time::time - fSince; }

REGISTER_COMPONENT(ViewBehaviour, InterfaceBehaviour);
