/*
 * Both components switch themselves off as they are created, so the work in OnBegin waits until
 * something enables them. One hands its motion to a TranslateBehaviour, the other to a Rigidbody,
 * and neither has a per-frame step of its own.
 */
#include "stage/level/Stage03_City04_Action01.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

void Stage03_City04_Action01::OnCreated() {
    TransformBehaviour::OnCreated();
    SetEnabled(false);
}

void Stage03_City04_Action01::OnBegin() {
    ::Transform* own = Transform();
    own->SetParent(nullptr, true);
    const Vector3 at = own->position();
    // Only y changes: from (2, 1, 5) the target is (2, 16.61966, 5).
    gameObject().AddComponent<TranslateBehaviour>().ON(Vector3(at.x, kHeight, at.z), kTime, kPower);
}

void Stage03_City04_Action02::OnCreated() {
    TransformBehaviour::OnCreated();
    SetEnabled(false);
}

void Stage03_City04_Action02::OnBegin() {
    Transform()->SetParent(nullptr, true);
    if (!gameObject().GetComponent<Rigidbody>()) gameObject().AddComponent<Rigidbody>();
}

REGISTER_COMPONENT(Stage03_City04_Action01, TransformBehaviour);
REGISTER_COMPONENT(Stage03_City04_Action02, TransformBehaviour);
