/*
 * Checks how the object pool hands out copies of a prefab and takes them back, looked up by object
 * name. Each test starts from the "Pool" scene and the prefab loaded from "Pool/Crate". Pull takes
 * the object at the front of a pool and Push adds one at the back, so the tests follow the pool's
 * size and order between calls. The pools belong to the loaded scene, where their holders sit
 * under the object "Pools".
 */
#include "studio/services/ObjectManager.h"

#include "platform/content/Resources.h"
#include "platform/loop/Time.h"
#include "tests/platform/RecordingComponents.h"
#include "tests/studio/ui/StudioLibScene.h"

namespace {

class ObjectManagerTest : public StudioLibTest {
protected:
    void SetUp() override {
        Recorder::Clear();
        StudioLibTest::SetUp();
        Load("Pool");
        crate = Resources::Load<GameObject>("Pool/Crate");
        ASSERT_NE(crate, nullptr);
    }
    void TearDown() override {
        StudioLibTest::TearDown();
        Recorder::Clear();
        Time::timeScale = 1.0f;
    }
    // Gives 0 for a name without a pool as well as for an emptied one, so a 0 alone doesn't show
    // that the pool exists.
    static size_t Pooled(const std::string& key) {
        const InstanceSet* pool = ObjectManager::FindPool(key);
        return pool ? pool->Instaces.size() : 0;
    }
    GameObject* crate = nullptr;
};

TEST_F(ObjectManagerTest, AFirstPullMakesTwoCopiesAndAnEmptyPoolOneMore) {
    EXPECT_FALSE(Find("LaterPools").activeSelf());
    GameObject* first = ObjectManager::Pull(*crate);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "Crate") << "copies carry no suffix";
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent()->gameObject().name, "Crate");
    EXPECT_EQ(first->transform().parent()->parent(), &Find("Pools").transform());
    // The pull that creates the pool makes two copies: one is handed out and one stays. The second
    // pull takes that spare, and the third finds nothing and gets a new copy.
    EXPECT_EQ(Pooled("Crate"), 1u);
    GameObject* second = ObjectManager::Pull(*crate);
    EXPECT_EQ(Pooled("Crate"), 0u);
    GameObject* third = ObjectManager::Pull(*crate);
    EXPECT_EQ(Pooled("Crate"), 0u);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(Find("Pools").transform().childCount(), 1) << "one holder";
}

TEST_F(ObjectManagerTest, ObjectsComeBackInTheOrderTheyWereGivenBackAndOnlyOnce) {
    GameObject* a = ObjectManager::Pull(*crate);
    GameObject* b = ObjectManager::Pull(*crate);
    b->SetActive(true);
    ObjectManager::Push(*b);
    // The repeated push must be ignored. Otherwise the pool would hold three entries, and two
    // later pulls could hand out the same object.
    ObjectManager::Push(*b);
    ObjectManager::Push(*a);
    EXPECT_EQ(Pooled("Crate"), 2u);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(ObjectManager::Pull(*crate), b);
    EXPECT_EQ(ObjectManager::Pull(*crate), a);
}

TEST_F(ObjectManagerTest, PushingAnUnpooledNameMakesItsHolder) {
    GameObject& barrel = GameObject::Create("Barrel");
    ObjectManager::Push(barrel);
    EXPECT_EQ(Pooled("Barrel"), 1u);
    EXPECT_EQ(barrel.transform().parent()->gameObject().name, "Barrel");
    EXPECT_FALSE(barrel.activeSelf());
    // The pull empties the pool again, so the list holds the old barrel and a new one, and the
    // pool ends with two.
    std::vector<Ref<GameObject>> list{Ref<GameObject>(ObjectManager::Pull(barrel)), Ref<GameObject>(&GameObject::Create("Barrel"))};
    ObjectManager::PushList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Pooled("Barrel"), 2u);
}

TEST_F(ObjectManagerTest, AReservedPushWaitsAndSkipsAnObjectDestroyedMeanwhile) {
    GameObject* kept = ObjectManager::Pull(*crate);
    GameObject* lost = ObjectManager::Pull(*crate);
    // With scaled time stopped, the waits can only end on real time, which the last argument of
    // ReservePush asks for.
    Time::timeScale = 0.0f;
    ObjectManager::ReservePush(*kept, 0.5f, true);
    ObjectManager::ReservePush(*lost, 0.5f, true);
    Object::Destroy(lost);
    // After 25 frames the half second isn't over; after 35 it is, and only the surviving object
    // has entered the pool.
    game->RunFrames(25);
    EXPECT_EQ(Pooled("Crate"), 0u);
    game->RunFrames(10);
    EXPECT_EQ(Pooled("Crate"), 1u);
    EXPECT_EQ(ObjectManager::FindPool("Crate")->Instaces.front().Get(), kept);
}

}  // namespace
