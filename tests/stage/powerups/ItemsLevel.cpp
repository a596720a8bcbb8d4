#include "tests/stage/powerups/ItemsLevel.h"

#include "framework/services/ABTest.h"
#include "meta/economy/ItemBehaviour.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/targets/HumanBehaviour.h"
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
    ASSERT_TRUE(LoadStageWithTargets(*game, 4));
    game->RunSeconds(1.1f);   // touches wait for the stage's first second
    ABTest::Items = true;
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
