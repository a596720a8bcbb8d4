#pragma once
// Soldiers built in code on the game's content for the fighting tests: an application
// object with the message queue, a stage, a camera rig at the player's place, and
// humans with a body, a gun, the human animator and, when asked, a hiding spot, an
// agent over a walkable ground and an attack pattern.

#include "framework/messages/CMessageQueue.h"
#include "platform/core/Var.h"
#include "platform/testing/TestEngine.h"

#include <string>

class GameObject;
class HumanBehaviour;
class StageBehaviour;

struct SoldierShape {
    bool spot = false;      // a hiding spot
    bool agent = false;     // a navigation agent child
    bool boss = false;
    bool hidePosition = false;
    std::string group{};    // the editor data's look-alike key; empty: none
};

class SoldierTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }
    void SetUp() override;
    // Makes the world again after a restart of the engine.
    void Build();

    // A soldier standing at `at`, facing the player; its object is active.
    HumanBehaviour& MakeSoldier(const std::string& name, Vector3 at, SoldierShape shape = {});
    template <class P>
    P& AddPattern(HumanBehaviour& human);
    // A walkable box of ground under the field.
    static void MakeGround();

    // Queued records of the callback (any arguments).
    static int Queued(const Callback& wanted);
    // Live enemy bullets in the scene.
    static int Bullets();

    StageBehaviour* stage = nullptr;
    GameObject* rig = nullptr;   // the main camera rig, at the origin
};

#include "platform/scene/GameObject.h"
#include "stage/targets/HumanBehaviour.h"

template <class P>
P& SoldierTest::AddPattern(HumanBehaviour& human) {
    P& pattern = human.gameObject().AddComponent<P>();
    human.PatternInitialize();
    return pattern;
}
