#pragma once
// EventSystem: the UI's input state. `current` is the active event system of the
// loaded scenes (null when there is none).

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

class GameObject;

class EventSystem : public Behaviour {
public:
    static EventSystem* current();
    // The UI element selected last (a pressed button), null when none.
    Ref<GameObject> currentSelectedGameObject;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};
