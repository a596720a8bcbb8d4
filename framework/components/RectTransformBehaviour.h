#pragma once
// A GameObjectBehaviour for UI elements: caches its own transform when it is a UI
// rectangle (the cache stays empty on other objects).

#include "framework/components/GameObjectBehaviour.h"
#include "platform/ui/RectTransform.h"

class RectTransformBehaviour : public GameObjectBehaviour {
public:
    Ref<RectTransform> m_transform;

    // The UI rectangle; runs the set-up first when the cache is empty (so every call
    // on an object without a UI rectangle runs it again and answers null).
    RectTransform* Transform();
    void OnCreated() override;
};
