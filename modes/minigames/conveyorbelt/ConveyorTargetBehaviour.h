#pragma once
// A target carried by a conveyor belt: a copy of one of the belt's samples moving
// from the belt's start to its end, where the belt replaces it. A hit scores its
// points and takes it off the belt for good (its move stops with it).

#include "stage/targets/TargetBehaviour.h"

#include <vector>

class Text;
class TranslateBehaviour;

class ConveyorTargetBehaviour : public TargetBehaviour {
public:
    // Every conveyor target that has been set up and not destroyed.
    static inline std::vector<Ref<ConveyorTargetBehaviour>> ConveyorTargets;

    Ref<TranslateBehaviour> m_translate;   // the move on its own object, found at the set-up
    Ref<Text> m_score;                     // set in content: shows the points; may be empty

    void OnCreated() override;
    void OnDestroyed() override;
    using TargetBehaviour::OnHit;
    bool OnHit(RaycastHit hit) override;
    // The move, setting the target up first when the engine has not yet (a copy
    // is started before it is activated).
    [[nodiscard]] TranslateBehaviour* Translate();

protected:
    void OnActivated() override;

private:
    void SetUp();
    bool isSetUp = false;
};
