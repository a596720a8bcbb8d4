#pragma once
// A conveyor belt of the conveyor minigame: it lays out a row of targets, copies of
// its samples (one in four a copy of the bomb sample), and carries each at an even
// pace from its start point to its end point, where the belt puts a new one at the
// start. Its belt texture scrolls along.

#include "framework/components/TransformBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class ConveyorTargetBehaviour;
class Material;
class Renderer;

class ConveyorBeltBehaviour : public TransformBehaviour {
public:
    std::vector<Ref<ConveyorTargetBehaviour>> Samples;   // the sample targets below it, found at creation
    Ref<::Transform> m_startHelper;    // set in content: where targets start
    Ref<::Transform> m_endHelper;      // set in content: where they leave
    Ref<Renderer> m_renderer;          // set in content: its second material scrolls
    int TargetCounts = 15;             // targets on the belt
    float BeltMoveTransit = 50.0f;     // seconds a target takes for the whole belt
    float fBeltRollSpeed = 1.0f;       // texture offset per second, set at the level start
    bool inverse = false;              // the texture scrolls the other way
    Ref<GameObject> boomSample;        // set in content: the bomb sample (kept inactive)

    // Once: the base set-up; the active sample targets below it are put away as samples.
    void OnCreated() override;
    // Lays out `Count` targets along the belt (TargetCounts for 0 or less): evenly
    // spaced from the start, each timed to reach the end at the belt's pace.
    void Create(int Count = 0);
    // Starts one copy of `sample` at a world position, reaching the end in `transit`
    // seconds; nothing for a missing sample. A copy without a conveyor target stays
    // where it is put.
    void Create(Vector3 position, float transit, const GameObject* sample);
    // End of a target's move (wParam the target): it goes, and a new one starts.
    void funcPositionReset(Var wParam, Var lParam);

protected:
    void OnBegin() override;
    void Tick() override;

private:
    Ref<Material> m_belt;   // the renderer's own second material, taken at the level start
    bool isSetUp = false;
};
