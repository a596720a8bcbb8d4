/*
 * Opens the strike's confirm view and, on its start button, sends off the targeting camera.
 */
#include "stage/powerups/ViewBombard.h"

#include "framework/ui/MainUI.h"
#include "platform/content/ComponentRegistry.h"
#include "stage/powerups/BombardTargetingCamera.h"

void ViewBombard::ON() {
    if (!This) MainUI::Create("Bombard");
}

bool ButtonBombardStart::ONCLICK() {
    if (BombardTargetingCamera* targeting = BombardTargetingCamera::Get()) {
        targeting->Flying();
        if (ViewBehaviour* view = View()) view->Release();
    }
    // Without a targeting camera the view stays open, yet the answer is the same.
    return true;
}

REGISTER_COMPONENT(ViewBombard, ViewBehaviour);
REGISTER_COMPONENT(ButtonBombardStart, ButtonBehaviour);
