#pragma once
// NavMeshShape: a box the navigation mesh is baked from, the unit cube centred on
// its object and placed by the object's transform (so the transform's scale is the
// box's size). A shape counts while its object is active in the hierarchy. Its
// creation, a change of its object's activity and its destruction (a scene loaded
// or unloaded included) mark the mesh for a rebake, carried out before the next
// navigation query or agent step; moving a shape afterwards does not rebake.

#include "platform/navigation/NavMeshData.h"
#include "platform/scene/Component.h"

class NavMeshShape : public Component {
public:
    [[nodiscard]] virtual bool IsWalkable() const = 0;
    // The box where the object stands now.
    [[nodiscard]] NavBox Box() const;
    [[nodiscard]] bool Counts() const;

protected:
    NavMeshShape() = default;
    void EngineCreated() override;
    void EngineActivationChanged() override;
    void EngineDestroying() override;

private:
    bool countedActive = false;   // activity at the last change the mesh was told of
};
