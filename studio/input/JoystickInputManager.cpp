/*
 * Turns the primary pointer into a direction and a force once per frame. Tick picks one of two
 * modes; both read the pointer, settle the centre and then call Measure, which derives the results
 * from centre and pointer. The centre has to be settled first, or a new press would be measured
 * from the old one.
 */
#include "studio/input/JoystickInputManager.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "studio/ui/CommonUI.h"

#include <glm/geometric.hpp>

namespace {

struct Pointer {
    bool held = false;
    bool pressed = false;   // came down in this frame
    Vector3 position{0.0f};
};

// Touch takes precedence over the mouse. A touch that ended or was cancelled is still listed but
// counts as released.
Pointer ReadPointer() {
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        return {.held = !lifted, .pressed = touch.phase == TouchPhase::Began, .position = Vector3(touch.position, 0.0f)};
    }
    const Vector3 mouse = Input::mousePosition();
    return {.held = Input::GetMouseButton(0), .pressed = Input::GetMouseButtonDown(0),
            .position = Vector3(mouse.x, mouse.y, 0.0f)};
}

}  // namespace

// A radius of 200 on a screen 1080 pixels wide gives 216 pixels. Later changes to radius or screen
// width do not alter this value.
void JoystickInputManager::OnCreated() { fixedRadius = radius * static_cast<float>(Screen::width) * 0.001f; }

void JoystickInputManager::Tick() {
    if (fixedCenter) UpdateFixedCenter();
    else UpdateMovableCenter();
}

void JoystickInputManager::ResetTouchCenter() { touchCenter = ReadPointer().position; }

void JoystickInputManager::Measure(Vector3 pointer) {
    toVector = pointer - touchCenter;
    const float distance = glm::length(toVector);
    // The threshold avoids dividing by zero when the pointer is on the centre.
    direction = distance > 0.00001f ? toVector / distance : Vector3(0.0f);
    // With a working radius of 216 pixels, a distance of 54 gives 0.25, and beyond 216 the force
    // stays at 1.
    force = fixedRadius > 0.0f ? Mathf::Clamp01(distance / fixedRadius) : 0.0f;
}

void JoystickInputManager::Tell() {
    if (ChangeDirectionAction) ChangeDirectionAction(direction);
    if (ChangeForceAction) ChangeForceAction(force);
    if (ChangeValueAction) ChangeValueAction(direction * force);
}

void JoystickInputManager::UpdateFixedCenter() {
    const Pointer pointer = ReadPointer();
    if (!pointer.held) {
        force = 0.0f;
        direction = Vector3(0.0f);
        Tell();
        if (showUI && baseUI) baseUI->gameObject().SetActive(false);
        return;
    }
    if (pointer.pressed) {
        touchCenter = pointer.position;
        if (showUI && baseUI) baseUI->gameObject().SetActive(true);
    }
    Measure(pointer.position);
    Tell();
    if (!showUI) return;
    if (baseUI) baseUI->SetAnchoredPosition(CommonUI::GetCanvasPosByScreenPos(Vector2(touchCenter)));
    // The knob moves in proportion to the force: radius 200 at force 0.5 puts it 100 units out,
    // and never further than radius.
    if (joystickUI) joystickUI->SetAnchoredPosition(Vector2(direction) * (radius * force));
}

void JoystickInputManager::UpdateMovableCenter() {
    const Pointer pointer = ReadPointer();
    if (!pointer.held) {
        direction = Vector3(0.0f);
        force = 0.0f;
        return;
    }
    if (pointer.pressed) touchCenter = pointer.position;
    dis = glm::length(pointer.position - touchCenter);
    // Coming back towards the centre pulls the centre onto the finger.
    if (dis < oldDis) {
        touchCenter = pointer.position;
        oldDis = 0.0f;
    } else {
        oldDis = glm::length(pointer.position - touchCenter);
    }
    Measure(pointer.position);
    // The centre moves only after measuring, so this frame's direction and force stand and the
    // next frame is measured from here.
    if (force > 0.5f) touchCenter = pointer.position;
}

REGISTER_COMPONENT(JoystickInputManager, Behaviour, FIELD(JoystickInputManager, radius),
                   FIELD(JoystickInputManager, showUI), FIELD(JoystickInputManager, baseUI),
                   FIELD(JoystickInputManager, joystickUI), FIELD(JoystickInputManager, fixedCenter));
