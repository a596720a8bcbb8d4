#pragma once
// Turns its object with a source transform about the source's starting point,
// without following the source's moves. One frame after its start it puts a
// follower pivot, placed at the source, above itself; from then on the pivot copies
// the source's world rotation after every frame.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

class ScavengerCameraRotationAttach : public TransformBehaviour {
public:
    Ref<::Transform> m_source;   // set in content: whose rotation is followed
    Ref<::Transform> m_dest;     // the follower pivot, made one frame after the start

    // Message callback: makes the follower pivot (parameters ignored).
    void funcInitialize(Var wParam = {}, Var lParam = {});

protected:
    void OnBegin() override;
    void LateTick() override;
};
