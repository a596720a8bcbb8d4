// Each minigame scene of the level tables loads with the controller of its kind, the
// switches that let it end, and targets that can be shot.

#include "modes/minigames/conveyorbelt/ConveyorBeltBehaviour.h"
#include "modes/minigames/conveyorbelt/ConveyorBeltStageBehaviour.h"
#include "modes/minigames/conveyorbelt/ConveyorTargetBehaviour.h"
#include "modes/minigames/conveyorbelt/RouletteTargetBehaviour.h"
#include "modes/minigames/danceballoon/DanceBalloonTarget.h"
#include "modes/minigames/mole/Mole.h"
#include "modes/minigames/mole/MoleStageBehaviour.h"
#include "modes/minigames/shrink/ShrinkStageBehaviour.h"
#include "modes/minigames/shrink/ShrinkTarget.h"
#include "modes/minigames/targetboard/TargerBoardStageBehaviour.h"
#include "modes/minigames/targetboard/TargetBoard.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stage/level/LAYER.h"
#include "stage/targets/TargetBehaviour.h"
#include "tests/modes/minigames/MinigameSceneTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using namespace Minigame;

// One scene of the table. `targets` is a function and not a number because the count can be taken
// only after the scene has loaded.
struct SceneCase {
    const char* name;
    const std::type_info& controller;
    bool bulletLimit;                             // false: it ends when its targets are cleared
    std::function<size_t()> targets;              // the scene's shootable targets of its kind
};

// Instantiated per target type, it fits the `targets` field directly, without a lambda around it.
template <class T>
size_t CountOf() {
    return GameObject::FindObjectsOfType<T>().size();
}

// googletest finds this overload by argument lookup and prints the scene's name in a failure,
// where it would otherwise dump the row's raw bytes.
void PrintTo(const SceneCase& scene, std::ostream* out) { *out << scene.name; }

// Shrink is the one row that ends by clearing its targets. Mole counts its own list of active
// moles, and DanceBalloon runs on the shared base controller, so its expected type is the base
// itself.
const SceneCase sceneCases[] = {
    {"Mini_Shrink01", typeid(Shrink::ShrinkStageBehaviour), false, CountOf<Shrink::ShrinkTarget>},
    {"Mini_TargetBoard01", typeid(TargetBoard::TargerBoardStageBehaviour), true, CountOf<TargetBoard::TargetBoard>},
    {"Mini_Mole01", typeid(Mole::MoleStageBehaviour), true, [] { return Mole::Mole::Actives.size(); }},
    {"Mini_ConveyorBelt01", typeid(ConveyorBelt::ConveyorBeltStageBehaviour), true, CountOf<ConveyorTargetBehaviour>},
    {"Mini_Roulette01", typeid(ConveyorBelt::RouletteStageBehaviour), true, CountOf<RouletteTargetBehaviour>},
    {"Mini_DanceBalloon01", typeid(MinigameStageBehaviour), true, CountOf<DanceBalloonTarget>},
};

class MinigameScenes : public MinigameSceneTest, public testing::WithParamInterface<SceneCase> {};

TEST_P(MinigameScenes, LoadWithTheirControllerAndTargetsAndNoWarning) {
    const SceneCase& row = GetParam();
    ASSERT_TRUE(Load(row.name));
    // Compares the exact dynamic type, so a class derived from the expected controller fails too.
    // Load has already made sure that `stage` is not null, without which typeid would throw.
    EXPECT_EQ(typeid(*stage), row.controller);
    auto* minigame = dynamic_cast<MinigameStageBehaviour*>(stage);
    ASSERT_NE(minigame, nullptr);
    EXPECT_TRUE(minigame->IsMinigame());
    EXPECT_EQ(minigame->isBulletLimit, row.bulletLimit);
    EXPECT_FALSE(minigame->isTimer) << "nothing counts a minigame's clock down";
    EXPECT_GE(row.targets(), 3u);
    // Every target can be hit by a shot: it has a collider on the target layer.
    for (const Ref<TargetBehaviour>& target : TargetBehaviour::Targets) {
        ASSERT_TRUE(target);
        bool shootable = false;
        // The `true` takes in inactive children as well, so a target that is still hidden passes
        // if one of its colliders lies on the layer.
        for (const Collider* collider : target->gameObject().GetComponentsInChildren<Collider>(true))
            shootable = shootable || collider->gameObject().layer == LAYER::TARGET;
        EXPECT_TRUE(shootable) << target->gameObject().name;
    }
    // An empty list would let the loop above pass without checking anything.
    EXPECT_FALSE(TargetBehaviour::Targets.empty());
    // Levels are ordered, so any line at Warning or above fails and prints its text.
    for (const LogCapture::Line& line : game->log.Lines()) EXPECT_LT(line.level, LogLevel::Warning) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Table, MinigameScenes, testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
