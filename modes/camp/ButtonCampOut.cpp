/*
 * Leaves the camp in two steps. ONCLICK picks one destination scene by priority and passes it to
 * SceneChanger with funcStageLoadEnd as the callback. That callback makes the loaded scene the
 * active one, then requests the camp's unload with SceneChanger::funcOFF as its completion.
 */
#include "modes/camp/ButtonCampOut.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "stage/hud/InterfaceEventListener.h"

bool ButtonCampOut::ONCLICK() {
    const Callback end(this, &ButtonCampOut::funcStageLoadEnd);
    const CGame* game = ApplicationBehaviourBase::GetGame();
    if (GameBehaviour::nMode == MODE::CHALLENGE && game) {
        SceneChanger::ON(static_cast<int>(SceneLevel::Challenge) + game->GetChallengeSceneIndex(), end);
    } else if (ABTest::Tournament && GameBehaviour::tournamentIndex >= 0) {
        // The remainder keeps the last digit, so tournamentIndex 23 adds 3 to
        // SceneLevel::Tournament; the test for >= 0 keeps a negative remainder out.
        SceneChanger::ON(static_cast<int>(SceneLevel::Tournament) + GameBehaviour::tournamentIndex % 10, end);
    } else if (ABTest::HardLevel && !ABTest::Combat && GameBehaviour::hardLevelIndex >= 0) {
        SceneChanger::ON(static_cast<int>(SceneLevel::HardLevel) + GameBehaviour::hardLevelIndex % 10, end);
    } else if (game) {
        SceneChanger::ON(game->GetStageSceneName(), end);
    }
    return true;
}

void ButtonCampOut::funcStageLoadEnd(Var wParam, Var lParam) {
    if (!wParam.Is<Scene>()) return;
    // A result that is not a Scene has already returned, so the game and the HUD change state
    // after a real load.
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->funcStageLoadEnd(wParam, lParam);
    InterfaceEventListener::Main(true);
    LibraryBase::ActiveScene(wParam.As<Scene>());
    LibraryBase::UnloadScene(SceneLevel::Camp, Callback(&SceneChanger::funcOFF));
}

REGISTER_COMPONENT(ButtonCampOut, ButtonBehaviour);
