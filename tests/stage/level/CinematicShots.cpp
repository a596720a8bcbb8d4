/*
 * Boots the real game and then assembles a small cinematic level by hand. Build makes every shot,
 * its scenery and its enemies below or beside an inactive root, and activates the root last. Shot
 * and Enemy find their objects through the live controller, so they need Build to have run first.
 */
#include "tests/stage/level/CinematicShots.h"

#include "platform/animation/PlayableDirector.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/content/Resources.h"
#include "platform/scene/Transform.h"
#include "stage/level/CinematicBehaviour.h"
#include "stage/level/CinematicController.h"
#include "stage/targets/HumanBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <string>

std::string CinematicShotsTest::Content() { return GameContent(); }

void CinematicShotsTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(BootUntilMainUI(*game));
}

CinematicController& CinematicShotsTest::Build(const std::vector<int>& enemies) {
    GameObject& root = GameObject::Create("Cinematics");
    root.SetActive(false);
    for (size_t i = 0; i < enemies.size(); ++i) {
        // Names count from 1 but lookups from 0: Build({2, 1}) makes Enemy1_1, Enemy1_2 and
        // Enemy2_1, and the last of them is Enemy(1, 0).
        GameObject& scenery = GameObject::Create("Layer" + std::to_string(i + 1));
        GameObject& shot = GameObject::Create("Cinematic" + std::to_string(i + 1));
        shot.transform().SetParent(&root.transform(), false);
        shot.SetActive(false);
        auto& director = shot.AddComponent<PlayableDirector>();
        director.playableAsset = Resources::Load<TimelineAsset>("Timelines/Cinematic/Shot");
        auto& cinematic = shot.AddComponent<CinematicBehaviour>();
        // The scenery is no child of the shot or the root, so neither one's inactive state reaches
        // the enemies.
        cinematic.layer = &scenery.transform();
        for (int k = 0; k < enemies[i]; ++k) {
            GameObject& body = GameObject::Create("Enemy" + std::to_string(i + 1) + "_" + std::to_string(k + 1));
            body.transform().SetParent(&scenery.transform(), false);
            cinematic.EnemyGroup.emplace_back(&body.AddComponent<HumanBehaviour>());
        }
        layers.push_back(&scenery);
    }
    auto& controller = root.AddComponent<CinematicController>();
    root.SetActive(true);
    return controller;
}

CinematicBehaviour& CinematicShotsTest::Shot(int index) const {
    // at() throws on an index outside the list instead of reading past its end.
    return *CinematicController::Get()->Cinematics.at(static_cast<size_t>(index)).Get();
}

HumanBehaviour& CinematicShotsTest::Enemy(int shot, int index) const {
    return *Shot(shot).EnemyGroup.at(static_cast<size_t>(index)).Get();
}

void CinematicShotsTest::KillShot(int index) const {
    // Only the life flag is cleared; no hit is delivered to the humans.
    for (const Ref<HumanBehaviour>& enemy : Shot(index).EnemyGroup) enemy->isLife = false;
}
