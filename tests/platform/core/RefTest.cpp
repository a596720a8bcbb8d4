#include "platform/core/Ref.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

class RefTest : public EngineTest {};

TEST_F(RefTest, AHandleReadsAbsentOnceTheDestructionIsCarriedOut) {
    GameObject& object = GameObject::Create("Doomed");
    const Ref<GameObject> handle = &object;
    const Ref<Transform> place = &object.transform();
    Object::Destroy(&object);
    EXPECT_TRUE(handle) << "alive until the end of the frame";
    game->RunFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(place) << "its components die with it";
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(handle.Raw(), &object) << "the memory stays while a handle holds it";
}

// Calling through a dead handle is a fault of the caller; the sanitizer build stops
// there, naming the type and the object, so that the tests show it.
TEST_F(RefTest, ACallThroughADeadHandleStopsTheCheckedBuildNamingTheObject) {
    GameObject& object = GameObject::Create("Doomed");
    const Ref<GameObject> handle = &object;
    const Ref<Transform> place = &object.transform();
    Object::Destroy(&object);
    game->RunFrames(1);
#ifdef SNIPER_CHECK_REFS
    EXPECT_DEATH(handle->SetActive(false), "call through a dead handle to GameObject \\[Doomed\\]");
    EXPECT_DEATH((void)(*place).childCount(), "call through a dead handle to Transform \\[Doomed\\]");
#else
    // Elsewhere the call reaches valid memory, and engine operations do nothing.
    handle->SetActive(false);
    EXPECT_TRUE(handle->activeSelf());
#endif
}

}  // namespace
