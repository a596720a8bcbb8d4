/*
 * Boots the game to its main UI, loads a minigame scene additively beside it and builds hits for
 * its targets. SetUp must come before Load, and each Load that starts refreshes `stage`.
 */
#include "tests/modes/minigames/MinigameSceneTest.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "stage/level/Stage.h"
#include "stage/level/StageBehaviour.h"
#include "tests/framework/GameBoot.h"

void MinigameSceneTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(BootUntilMainUI(*game));
    Stage::Initialize();
}

bool MinigameSceneTest::Load(const std::string& sceneName, int frames) {
    if (!SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive).IsValid()) return false;
    game->RunFrames(frames);
    stage = StageBehaviour::Get();
    return SceneManager::GetSceneByName(sceneName).isLoaded() && stage;
}

RaycastHit MinigameSceneTest::HitOn(Collider& collider) {
    const Vector3 middle = collider.transform().TransformPoint(collider.center.get());
    // For a middle at z 40 the ray starts at z -10. If it misses, a hit is made up at the middle.
    const ::Ray ray(middle - Vector3(0.0f, 0.0f, 50.0f), Vector3(0.0f, 0.0f, 1.0f));
    RaycastHit hit;
    if (!collider.Raycast(ray, hit, 100.0f)) hit = {.point = middle, .collider = &collider, .transform = &collider.transform()};
    return hit;
}
