#pragma once
// Tests on the camp scene of the game's own content: a started game that loads the
// camp after a given number of cleared stages, and the camp's objects by name.

#include "tests/framework/GameBoot.h"

#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

class CampArea;
class CampStructure;

// Loads the camp after `cleared` stages, the way a visit finds the run, and runs its
// first frame; false when it did not load.
bool VisitCamp(TestEngine& game, int cleared);
bool LeaveCamp(TestEngine& game);
// The area of that name in the loaded camp, and its structure at a list index.
CampArea* FindCampArea(const char* name);
CampStructure* FindCampStructure(const char* area, int index);

// The same on one of the game fixtures.
template <class Game>
class CampVisitOn : public Game {
protected:
    void Visit(int cleared) { ASSERT_TRUE(VisitCamp(*this->game, cleared)); }
    void Leave() { ASSERT_TRUE(LeaveCamp(*this->game)); }
    [[nodiscard]] static CampArea* Area(const char* name) { return FindCampArea(name); }
    [[nodiscard]] static CampStructure* Structure(const char* area, int index) { return FindCampStructure(area, index); }
};

using CampVisitTest = CampVisitOn<StageLoadedTest>;
