/*
 * Checks that a list of behaviours is walked in the order of their creation numbers, and that it
 * may be changed while a walk is under way. The fixture gives array slot i the number i + 1 and
 * turns visited addresses back into slots, so expectations read as plain indices.
 */
#include "platform/loop/BehaviourList.h"

#include "platform/scene/Behaviour.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

namespace {

// Only addresses are kept: the list never calls into its behaviours.
class Plain : public Behaviour {};

class BehaviourListTest : public testing::Test {
protected:
    std::array<Plain, 5> behaviours;
    BehaviourList list;

    int IndexOf(const Behaviour& behaviour) const {
        for (size_t i = 0; i < behaviours.size(); ++i)
            if (&behaviours[i] == &behaviour) return static_cast<int>(i);
        return -1;
    }
    // Remove must be given the same number as Add, so both derive it from the index in the same
    // way.
    void Add(int index) { list.Add(behaviours[static_cast<size_t>(index)], static_cast<uint64_t>(index) + 1); }
    void Remove(int index) { list.Remove(behaviours[static_cast<size_t>(index)], static_cast<uint64_t>(index) + 1); }
    // Notes the visit before calling act, which runs inside ForEach; whatever act adds or removes
    // therefore changes the list in the middle of the walk.
    template <class Act>
    std::vector<int> Walk(Act&& act) {
        std::vector<int> visited;
        list.ForEach([&](Behaviour& behaviour) {
            visited.push_back(IndexOf(behaviour));
            act(IndexOf(behaviour));
        });
        return visited;
    }
    std::vector<int> Walk() {
        return Walk([](int) {});
    }
};

TEST_F(BehaviourListTest, KeepsCreationOrderWhateverTheOrderOfAdding) {
    for (int index : {3, 0, 4, 1}) Add(index);
    EXPECT_THAT(Walk(), testing::ElementsAre(0, 1, 3, 4));
    Remove(3);
    EXPECT_THAT(Walk(), testing::ElementsAre(0, 1, 4));
    EXPECT_EQ(list.Count(), 3u);
}

TEST_F(BehaviourListTest, AWalkSeesAdditionsAheadOfItAndNotBehindIt) {
    Add(1);
    Add(3);
    // At 1: 0 (behind) and 4 (ahead) join; at 3: 2 (behind) joins.
    const auto visited = Walk([&](int at) {
        if (at == 1) {
            Add(0);
            Add(4);
        }
        if (at == 3) Add(2);
    });
    // 0 and 2 join behind the walk's position and wait for the next walk, while 4 joins ahead and
    // is reached in this one.
    EXPECT_THAT(visited, testing::ElementsAre(1, 3, 4));
    EXPECT_THAT(Walk(), testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(BehaviourListTest, AWalkSkipsRemovalsAndVisitsNoneTwice) {
    for (int index = 0; index < 5; ++index) Add(index);
    const auto visited = Walk([&](int at) {
        if (at != 1) return;
        Remove(3);      // ahead: skipped
        Remove(0);      // behind: already visited
        Remove(1);      // itself, then back again: not visited twice
        Add(1);
    });
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 4));
    // 1 returns to its old place before 2, because its number decides the position and not the
    // moment it was added again.
    EXPECT_THAT(Walk(), testing::ElementsAre(1, 2, 4));
    EXPECT_EQ(list.Count(), 3u);
}

TEST_F(BehaviourListTest, ANestedWalkLeavesTheOuterWalkInPlace) {
    for (int index = 0; index < 4; ++index) Add(index);
    std::vector<int> inner;
    const auto outer = Walk([&](int at) {
        if (at != 1) return;
        Remove(2);
        // The inner walk starts from the front while the outer one stands at 1. It must neither
        // move the outer position nor bring back the removed 2, so the outer walk goes on to 3.
        list.ForEach([&](Behaviour& behaviour) { inner.push_back(IndexOf(behaviour)); });
    });
    EXPECT_THAT(inner, testing::ElementsAre(0, 1, 3));
    EXPECT_THAT(outer, testing::ElementsAre(0, 1, 3));
}

}  // namespace
