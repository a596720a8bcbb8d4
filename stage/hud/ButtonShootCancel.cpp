/*
 * Passes a click on to the play controller's cancel while the scope is up; otherwise it only
 * answers true.
 */
#include "stage/hud/ButtonShootCancel.h"

#include "platform/content/ComponentRegistry.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"

bool ButtonShootCancel::ONCLICK() {
    if (InterfaceEventListener::IsScope()) PlayerController::PlayCancel();
    return true;
}

REGISTER_COMPONENT(ButtonShootCancel, ButtonBehaviour);
