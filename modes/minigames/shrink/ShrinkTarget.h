#pragma once
// A fixed target of the shooting gallery: it shows its points, and a counted hit
// scores them and takes it out of the gallery for the rest of the level. It tells
// its group's curtain, and the gallery is won at the hit that takes its last target.

#include "stage/targets/TargetBehaviour.h"

class Rigidbody;
class Text;

namespace Minigame::Shrink {

class ShrinkCurtain;

class ShrinkTarget : public TargetBehaviour {
public:
    Ref<::Rigidbody> m_rigidbody;    // the rigid body on or below it, found at creation
    Ref<ShrinkCurtain> m_curtain;    // its group's curtain, set by the curtain; may be empty
    Ref<Text> m_score;               // set in content: shows the points; may be empty

    // Once (while the transform is not cached): the base set-up and the rigid body.
    void OnCreated() override;
    using TargetBehaviour::OnHit;
    bool OnHit(RaycastHit hit) override;

    // A null curtain changes nothing.
    void Set(ShrinkCurtain* curtain);
    [[nodiscard]] ::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }

protected:
    void OnActivated() override;
};

}  // namespace Minigame::Shrink
