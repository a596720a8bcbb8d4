#pragma once
// A stage of the shipped content with several humans on the main UI, in the variant
// that offers the items bar; for the tests of the item buttons and their power-ups.

#include "framework/data/Item.h"
#include "platform/testing/TestEngine.h"

#include <string>
#include <vector>

class HumanBehaviour;
class ItemBehaviour;

class ItemsLevelTest : public EngineTest {
protected:
    std::string Content() override;
    void SetUp() override;
    void TearDown() override;
    // Boots again into a fresh stage (the preferences kept).
    void EnterLevel();
    // The humans that live and are active, in registration order.
    static std::vector<HumanBehaviour*> LiveHumans();
    // Shows the items bar (its buttons are made then) and answers the item's button.
    ItemBehaviour* Button(ITEM item);
};
