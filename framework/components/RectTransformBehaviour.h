#pragma once
// A GameObjectBehaviour for UI elements: caches its own transform when it is a UI
// rectangle (the cache stays empty on other objects).

#include "framework/components/GameObjectBehaviour.h"
#include "platform/ui/RectTransform.h"

class RectTransformBehaviour : public GameObjectBehaviour {
public:
    Ref<RectTransform> m_transform;

    // The UI rectangle; runs the set-up first when the cache is empty (so every call
    // on an object without a UI rectangle runs it again and answers null). A set-up
    // that asks for the rectangle itself is not run again inside its own run: on a
    // plain object the two would otherwise call each other without end.
    RectTransform* Transform();
    void OnCreated() override;

private:
    bool isSettingUp = false;   // Transform() is running the set-up
};
