#include "tests/stage/powerups/ItemsLevel.h"

#include "framework/services/ABTest.h"
#include "meta/economy/ItemBehaviour.h"
#include "stage/hud/InterfaceEventListener.h"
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
    ASSERT_TRUE(LoadStageWithTargets(*game, 4));
    game->RunSeconds(1.1f);   // touches wait for the stage's first second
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
