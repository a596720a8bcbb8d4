/*
 * Loads and unloads the camp for the tests and finds its areas and structures by name, waiting a
 * limited time for each change.
 */
#include "tests/modes/camp/CampVisit.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampStructure.h"
#include "platform/scene/GameObject.h"

bool VisitCamp(TestEngine& game, int cleared) {
    // Set before loading, because the camp reads it for its caption and locks.
    GameBehaviour::stageIndex = cleared;
    if (!LibraryBase::LoadScene(SceneLevel::Camp)) return false;
    if (!game.RunUntil([] { return CampBehaviour::Is(); }, 60)) return false;
    game.RunFrames(1);
    return true;
}

bool LeaveCamp(TestEngine& game) {
    LibraryBase::UnloadScene(SceneLevel::Camp);
    return game.RunUntil([] { return !CampBehaviour::Is(); }, 60);
}

CampArea* FindCampArea(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<CampArea>() : nullptr;
}

CampStructure* FindCampStructure(const char* area, int index) {
    CampArea* found = FindCampArea(area);
    // A missing area, a negative index and one past the end all give null.
    if (!found || index < 0 || static_cast<size_t>(index) >= found->Structures.size()) return nullptr;
    return found->Structures[static_cast<size_t>(index)].Get();
}
