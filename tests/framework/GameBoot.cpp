#include "tests/framework/GameBoot.h"

#include "framework/app/ApplicationBehaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TestEngine.h"

#include <nlohmann/json.hpp>

void BootGame(TestEngine& game) {
    SceneManager::SetSceneSource([](const std::string&, nlohmann::json& scene) {
        scene = nlohmann::json{{"objects", nlohmann::json::array()}};
        return true;
    });
    game.engine().LoadFirstScene();
}

bool RunUntilStarted(TestEngine& game, int maxFrames) {
    return game.RunUntil([] { return ApplicationBehaviourBase::IsStartup() && ApplicationBehaviourBase::This->isStartup; },
                         maxFrames);
}
