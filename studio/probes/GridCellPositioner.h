#pragma once
// Staggers a grid layout: after every frame each cell's vertical position is set row
// by row from the top padding, plus its column's extra height.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"

#include <vector>

class GridLayoutGroup;

class GridCellPositioner : public Behaviour {
public:
    std::vector<float> additionalHeight;   // extra height per column, canvas units

protected:
    void OnCreated() override;
    void LateTick() override;

private:
    Ref<GridLayoutGroup> gridLayoutGroup;
    bool reportedShortList = false;
};
