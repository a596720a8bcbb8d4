#include "tests/stage/powerups/ItemsLevel.h"

#include "framework/services/ABTest.h"
#include "meta/economy/ItemBehaviour.h"
#include "stage/aim/GameCamera.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/TakeController.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "tests/framework/GameBoot.h"

#include <gtest/gtest.h>

std::string ItemsLevelTest::Content() { return GameContent(); }

void ItemsLevelTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterLevel());
}

void ItemsLevelTest::TearDown() {
    ABTest::Items = false;
    EngineTest::TearDown();
}

void ItemsLevelTest::EnterLevel() {
    ASSERT_TRUE(BootUntilMainUI(*game));
    // Five humans: the blast table kills three and keeps a spare.
    ASSERT_TRUE(LoadStageWithTargets(*game, 5));
    game->RunSeconds(1.1f);   // touches wait for the stage's first second
    // A level of five targets is played from two shooting positions after the empty
    // first one: the avatar runs to the second, and the humans of the later position
    // join those in view, so that every human of the level is there to be hit.
    if (TakeController::Get()) {
        ASSERT_NE(TakeController::Next(true), nullptr);
        ASSERT_TRUE(game->RunUntil([] { return !TakeController::IsTakeAction() && !GameCamera::This->IsAction(false); }, 900))
            << "the avatar arrives and the camera comes to rest";
        for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans)
            if (HumanBehaviour* human = each.Get()) human->gameObject().SetActive(true);
        game->RunFrames(2);
    }
    ABTest::Items = true;
    // The soldiers stand where a test puts them: no fight takes them into cover.
    for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans) {
        HumanBehaviour* human = each.Get();
        if (!human) continue;
        for (PatternBehaviour* pattern : human->gameObject().GetComponentsInChildren<PatternBehaviour>()) pattern->SetEnabled(false);
        for (HideAndSeekBehaviour* spot : human->gameObject().GetComponentsInChildren<HideAndSeekBehaviour>()) spot->SetEnabled(false);
    }
}

std::vector<HumanBehaviour*> ItemsLevelTest::LiveHumans() {
    std::vector<HumanBehaviour*> humans;
    for (const Ref<HumanBehaviour>& each : HumanBehaviour::Humans)
        if (HumanBehaviour* human = each.Get(); human && human->IsLife() && human->IsActive()) humans.push_back(human);
    return humans;
}

ItemBehaviour* ItemsLevelTest::Button(ITEM item) {
    InterfaceEventListener::Items(true, true);
    game->RunFrames(1);
    for (const Ref<ItemBehaviour>& each : ItemBehaviour::Items)
        if (each && each->nItem == item) return each.Get();
    return nullptr;
}
