#pragma once
// A GameObjectBehaviour that also caches its own transform; base of most scene
// components. Inside classes of this family the transform type is `::Transform`,
// since `Transform()` names the getter.

#include "framework/components/GameObjectBehaviour.h"

class TransformBehaviour : public GameObjectBehaviour {
public:
    Ref<::Transform> m_transform;

    // The component's own transform; runs the set-up first when the cache is empty.
    ::Transform* Transform();
    void OnCreated() override;

protected:
    // The set-up of this class alone (not the most derived one).
    void SetUpTransform();
};
