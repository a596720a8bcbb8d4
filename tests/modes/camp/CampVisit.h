#pragma once
// Tests on the camp scene of the game's own content: a started game that loads the
// camp after a given number of cleared stages, and the camp's objects by name.

#include "tests/framework/GameBoot.h"

class CampArea;
class CampStructure;

class CampVisitTest : public StageLoadedTest {
protected:
    // Loads the camp after `cleared` stages, the way a visit finds the run, and runs
    // its first frame.
    void Visit(int cleared);
    void Leave();
    // The area of that name in the loaded camp, and its structure at a list index.
    [[nodiscard]] static CampArea* Area(const char* name);
    [[nodiscard]] static CampStructure* Structure(const char* area, int index);
};
