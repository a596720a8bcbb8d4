#include "tests/modes/camp/CampVisit.h"

#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampStructure.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

void CampVisitTest::Visit(int cleared) {
    GameBehaviour::stageIndex = cleared;
    ASSERT_TRUE(LibraryBase::LoadScene(SceneLevel::Camp));
    ASSERT_TRUE(game->RunUntil([] { return CampBehaviour::Is(); }, 60));
    game->RunFrames(1);
}

void CampVisitTest::Leave() {
    LibraryBase::UnloadScene(SceneLevel::Camp);
    ASSERT_TRUE(game->RunUntil([] { return !CampBehaviour::Is(); }, 60));
}

CampArea* CampVisitTest::Area(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<CampArea>() : nullptr;
}

CampStructure* CampVisitTest::Structure(const char* area, int index) {
    CampArea* found = Area(area);
    if (!found || index < 0 || static_cast<size_t>(index) >= found->Structures.size()) return nullptr;
    return found->Structures[static_cast<size_t>(index)].Get();
}
