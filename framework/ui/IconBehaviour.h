#pragma once
// An icon that can pop: it finds the pop tween on its object or its active children.

#include "framework/components/RectTransformBehaviour.h"

class objChubby;

class IconBehaviour : public RectTransformBehaviour {
public:
    Ref<objChubby> m_chubby;

    void OnCreated() override;
    // Starts the pop now, unless one is running.
    void Chubby();
};
