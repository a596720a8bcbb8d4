/*
 * Checks which graphics a screen point hits and in what order. Most tests change the sorting
 * order, a group, a graphic or a raycaster in the layered scene and then ask again through
 * NamesAt, without running a frame, so a change must count at the very next ray cast. The others
 * look at the hit records themselves, at a raycaster called directly, and at whether the pointer
 * is over the UI.
 */
#include "platform/ui/EventSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "tests/platform/ui/UiTestSupport.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr Vector2 centre{540.0f, 960.0f};

// Keeps the order of the hits, front first, so ElementsAre checks the order as well as the set.
std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const UiRaycastHit& hit : EventSystem::RaycastAll(point)) names.push_back(hit.gameObject->name);
    return names;
}

// Layers: canvas Back (order 0) holds BackPanel > Row > {Label, Decor (no ray cast
// target)} and Cover, right of centre; canvas Front (order 5) holds Popup and Ghost,
// a group that stops ray casts, with GhostImage and Solid (a group that ignores it).
class EventSystemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load("Layers");
    }
};

TEST_F(EventSystemTest, HitsComeFrontFirstAcrossCanvasesAndSiblings) {
    EXPECT_THAT(NamesAt(centre), ElementsAre("Popup", "Label", "Row", "BackPanel"));
    // At x = 820 Cover is in front of Row, and neither Popup nor Label reaches that far.
    EXPECT_THAT(NamesAt(centre + Vector2(280, 0)), ElementsAre("Cover", "Row", "BackPanel"));

    // Below Back's order of 0, so Popup falls behind everything in Back while Back's own order
    // stays the same.
    Get<Canvas>("Front").sortingOrder = -1;
    EXPECT_THAT(NamesAt(centre), ElementsAre("Label", "Row", "BackPanel", "Popup"));
}

TEST_F(EventSystemTest, HitsCarryTheirDrawDepthAndCanvas) {
    const auto hits = EventSystem::RaycastAll(centre);
    // Guards the indexing below. At the centre the hits are Popup, Label, Row and BackPanel, so
    // hits[1] is Label and hits[3] BackPanel.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].canvas.Get(), &Get<Canvas>("Front"));
    EXPECT_EQ(hits[0].sortingOrder, 5);
    EXPECT_EQ(hits[0].graphic.Get(), Find("Popup").GetComponent<Graphic>());
    // Back draws BackPanel, Row, Label, Decor, Cover in that order.
    EXPECT_EQ(hits[1].depth, 2);
    EXPECT_EQ(hits[3].depth, 0);
    EXPECT_EQ(hits[1].screenPosition, centre);
}

TEST_F(EventSystemTest, CanvasGroupsThatStopRayCastsHideTheirSubtree) {
    // Solid sits in Ghost's group but ignores it.
    EXPECT_THAT(NamesAt(centre + Vector2(0, 120)), ElementsAre("Solid", "BackPanel"));

    // GhostImage now comes ahead of Popup in the same canvas; before this its group merely kept it
    // out of the hits.
    Get<CanvasGroup>("Ghost").blocksRaycasts = true;
    EXPECT_THAT(NamesAt(centre), ElementsAre("GhostImage", "Popup", "Label", "Row", "BackPanel"));

    // Ignoring the parent group does not exempt Solid from its own group's setting. GhostImage
    // still shows, since Ghost was opened above.
    Get<CanvasGroup>("Solid").blocksRaycasts = false;
    EXPECT_THAT(NamesAt(centre + Vector2(0, 120)), ElementsAre("GhostImage", "BackPanel"));
}

// Takes out one graphic in each of three ways, leaving only BackPanel, which then goes with its
// canvas.
TEST_F(EventSystemTest, DisabledInactiveAndNonTargetGraphicsAreNotHit) {
    Find("Label").GetComponent<Graphic>()->SetEnabled(false);
    Find("Popup").SetActive(false);
    Find("Row").GetComponent<Graphic>()->raycastTarget = false;
    EXPECT_THAT(NamesAt(centre), ElementsAre("BackPanel"));
    Get<Canvas>("Back").SetEnabled(false);
    EXPECT_TRUE(NamesAt(centre).empty());
}

TEST_F(EventSystemTest, ADisabledRaycasterKeepsItsCanvasOutButAnswersForItself) {
    auto& caster = Get<GraphicRaycaster>("Back");
    caster.SetEnabled(false);
    EXPECT_THAT(NamesAt(centre), ElementsAre("Popup"));

    // A direct call needs its own event data with the position filled in. It returns Label, Row
    // and BackPanel although the raycaster is disabled.
    PointerEventData at(EventSystem::current());
    at.position = centre;
    std::vector<UiRaycastHit> own;
    caster.Raycast(at, own);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own.front().gameObject->name, "Label");
}

TEST_F(EventSystemTest, ThePointerIsOverTheUiOnlyWhereSomethingCatchesIt) {
    EventSystem* events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    pointer = {.hasPosition = true, .position = centre};
    EXPECT_TRUE(events->IsPointerOverGameObject());
    // Leaves only Front's graphics, none of which lies at (10, 10).
    Get<Canvas>("Back").SetEnabled(false);
    pointer.position = Vector2(10, 10);
    EXPECT_FALSE(events->IsPointerOverGameObject());
    // Popup still lies at the centre, so the false answer comes from the missing position alone.
    pointer = {.hasPosition = false, .position = centre};
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

}  // namespace
