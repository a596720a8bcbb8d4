// The HUD of the game's main UI scene: every widget wired, the first screen's
// panels, and a layout that holds on the four screen shapes.

#include "framework/messages/EffectBase.h"
#include "framework/tweens/FillAmountBehaviour.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/StickBehaviour.h"
#include "meta/economy/MetaCoinBehaviour.h"
#include "meta/economy/uiGold.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UiOperations.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"
#include "stage/aim/ShootAlert.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/ScavengerTargetCounter.h"
#include "stage/hud/TargetCounter.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/hud/TimerBehaviour.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "studio/services/DeviceManager.h"
#include "tests/framework/GameBoot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using HUD = InterfaceEventListener;

// An axis-aligned box in the main canvas's units.
struct Box {
    // x0 and y0 are the smaller edges, x1 and y1 the larger ones; both tests below rely on that
    // order. BoxOf and ScreenBox measure from the same canvas corner, so their boxes can be
    // compared directly.
    float x0, y0, x1, y1;
    // The slack absorbs rounding in the layout arithmetic: on a canvas 1080 wide, a box reaching
    // 1080.4 still counts as inside, while one reaching 1080.6 does not.
    [[nodiscard]] bool Inside(const Box& outer, float slack = 0.5f) const {
        return x0 >= outer.x0 - slack && y0 >= outer.y0 - slack && x1 <= outer.x1 + slack && y1 <= outer.y1 + slack;
    }
    // Overlapping by more than a hair (touching edges do not count).
    [[nodiscard]] bool Overlaps(const Box& other, float slack = 0.5f) const {
        // On each axis the shared length is the smaller far edge minus the larger near edge,
        // negative when there is a gap. Both axes must share more than the slack: spans 0..100 and
        // 99.7..200 share 0.3 and do not overlap, 0..100 and 99..200 share 1 and do if the other
        // axis agrees.
        return std::min(x1, other.x1) - std::max(x0, other.x0) > slack &&
               std::min(y1, other.y1) - std::max(y0, other.y0) > slack;
    }
};

// Through snprintf: GCC 12 warns falsely (-Wrestrict) on the same text joined with "+".
std::string Describe(const Box& box) {
    return Format("[%f, %f .. %f, %f]", static_cast<double>(box.x0), static_cast<double>(box.y0),
                  static_cast<double>(box.x1), static_cast<double>(box.y1));
}

// Names alone can repeat in the tree, so failure messages give the whole chain from the root, such
// as "Canvas/Panel/Icon" for an Icon inside a Panel.
std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    // The walk goes upwards, so each parent's name is put in front of what has been gathered; a
    // root object has no parent and keeps its bare name.
    for (const ::Transform* up = object.transform().parent(); up; up = up->parent()) path = up->gameObject().name + "/" + path;
    return path;
}

// The HUD's own canvas, scaled as the main UI canvas is.
RectTransform& CanvasRect() {
    // Works only once a boot has set InterfaceEventListener::This, and relies on the HUD object
    // being a direct child of its canvas.
    return *dynamic_cast<RectTransform*>(&InterfaceEventListener::This->gameObject().transform().parent()->gameObject().transform());
}

// The element's rectangle (rotations and scales included) in the canvas's units.
Box BoxOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a Box. The failure is recorded here and the next line leaves with an
    // all-zero box.
    EXPECT_NE(rect, nullptr) << PathOf(object) << " is no UI element";
    if (!rect) return {};
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const RectTransform& canvas = CanvasRect();
    // The canvas rectangle's x and y give its lower corner relative to its pivot. Subtracting them
    // moves the zero point to that corner: with a width of 1080 and a centred pivot, x is -540, so
    // a local x of -540 becomes 0.
    const Vector2 origin(canvas.rect().x, canvas.rect().y);
    // The box starts inside out, with huge lower and tiny upper edges, so the first corner
    // replaces all four values.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    // All four corners are needed because a rotated element can have its extreme at any of them: a
    // square of side 100 turned by 45 degrees gives a box about 141 wide.
    for (const Vector3& corner : corners) {
        const Vector3 local = canvas.InverseTransformPoint(corner);
        box.x0 = std::min(box.x0, local.x - origin.x);
        box.y0 = std::min(box.y0, local.y - origin.y);
        box.x1 = std::max(box.x1, local.x - origin.x);
        box.y1 = std::max(box.y1, local.y - origin.y);
    }
    return box;
}

// In canvas units, not pixels, and starting at zero because BoxOf has already taken the canvas's
// own corner off.
Box ScreenBox() {
    const Rect area = CanvasRect().rect();
    return {0.0f, 0.0f, area.width, area.height};
}

// Every object of the subtree, shown, and the layout brought up to date.
void ShowEverything(GameObject& root) {
    // The argument true brings in the inactive objects too. Each one has to be switched on itself,
    // since an active child of an inactive parent still does not show.
    for (::Transform* each : root.GetComponentsInChildren<::Transform>(true)) each->gameObject().SetActive(true);
    Canvas::ForceUpdateCanvases();
}

// Inactive graphics are included, so a caller that wants only what is on show has to filter by
// activeInHierarchy itself.
std::vector<Graphic*> GraphicsUnder(const GameObject& root) { return root.GetComponentsInChildren<Graphic>(true); }

class HudContentTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // Boots the game on a screen of that size, measured as the device service
    // measures it, and lets the screen-shape layout take its first frame.
    HUD* Boot(int width = 1080, int height = 1920) {
        // The size and the ratio are both set before the boot, so they are in place when the main
        // UI loads and lays itself out.
        game->SetScreen(width, height);
        // Long side over short side, so the result is at least 1 whichever way the screen is
        // turned: 1080 by 1920 gives about 1.78, 1536 by 2048 about 1.33.
        DeviceManager::ScreenRatio = static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
        // A failed boot is handed back as a null HUD, which is why each test asserts on the result
        // before it uses it.
        if (!BootUntilMainUI(*game)) return nullptr;
        game->RunFrames(2);
        return HUD::This.Get();
    }
};

// --- wiring -------------------------------------------------------------------------

struct FieldRow {
    const char* name;
    // The widgets have different types, so each getter reduces its own to a plain Object pointer,
    // which is all a null check needs. It takes the HUD as an argument because the table is built
    // before any game has booted.
    std::function<const Object*(const HUD&)> get;
};
// The row's name is made from the member itself, so a failure message cannot name a different
// field from the one that was read.
#define HUD_ROW(member) FieldRow{#member, [](const HUD& hud) -> const Object* { return hud.member.Get(); }}

// A widget is checked for wiring only if it has a row here, so a new HUD reference needs its own
// row. The lists of objects are covered by listRows instead.
const FieldRow fieldRows[] = {
    HUD_ROW(m_scope_sniper), HUD_ROW(m_scope_pistol), HUD_ROW(m_scope_rifle), HUD_ROW(m_scope_shotgun),
    HUD_ROW(m_PlayView), HUD_ROW(m_SuccessView), HUD_ROW(m_FailedView), HUD_ROW(m_alert), HUD_ROW(m_preview),
    HUD_ROW(m_status), HUD_ROW(m_level_text), HUD_ROW(m_status_text), HUD_ROW(m_status_bar), HUD_ROW(m_now_stage),
    HUD_ROW(m_next_stage), HUD_ROW(m_bullet), HUD_ROW(m_config), HUD_ROW(m_main), HUD_ROW(m_hint),
    HUD_ROW(m_tap_to_play), HUD_ROW(m_second), HUD_ROW(m_timer_fill_amount), HUD_ROW(m_gold), HUD_ROW(m_score),
    HUD_ROW(m_minigame), HUD_ROW(m_shop), HUD_ROW(m_targetInfo), HUD_ROW(m_camp), HUD_ROW(m_dailyMission),
    HUD_ROW(m_dailyMissionAlert), HUD_ROW(m_targets), HUD_ROW(m_boss_screen), HUD_ROW(m_boss_level),
    HUD_ROW(m_stage_progress), HUD_ROW(m_boss_target_image), HUD_ROW(m_shoot_cancel), HUD_ROW(m_home),
    HUD_ROW(m_challenge), HUD_ROW(m_normal), HUD_ROW(m_snife_screen), HUD_ROW(m_SnipeScope1), HUD_ROW(m_SnipeScope2),
    HUD_ROW(m_SnipeScope2_1), HUD_ROW(m_return), HUD_ROW(m_roulette), HUD_ROW(m_tournament),
    HUD_ROW(m_tournament_status), HUD_ROW(m_hard_level), HUD_ROW(m_target_counter), HUD_ROW(m_hardlevel_adstart),
    HUD_ROW(m_hardlevel_noadstart), HUD_ROW(m_bullets), HUD_ROW(m_timer), HUD_ROW(m_playerlife),
    HUD_ROW(m_playerlife_amount), HUD_ROW(m_combat_bullet), HUD_ROW(m_combat_reload), HUD_ROW(m_wildtarget),
    HUD_ROW(m_metacoinbehaviour), HUD_ROW(m_crossline), HUD_ROW(m_minigun_progress), HUD_ROW(m_scavenger_target),
    HUD_ROW(m_hint_circle), HUD_ROW(m_items),
};

struct ListRow {
    const char* name;
    // A pointer to member picks the list without needing a HUD; the test applies it to the one it
    // has booted.
    std::vector<Ref<GameObject>> HUD::*list;
};
const ListRow listRows[] = {{"Targets", &HUD::Targets},
                            {"DefaultBullets2", &HUD::DefaultBullets2},
                            {"Bullets2", &HUD::Bullets2},
                            {"m_combat_bullets", &HUD::m_combat_bullets}};

TEST_F(HudContentTest, TheMainUiLoadsWithEveryWidgetOfTheHudSetAndNoWarning) {
    HUD* hud = Boot();
    ASSERT_NE(hud, nullptr);
    // Reads whatever the game has logged by the end of the boot, not just the HUD's lines, so a
    // warning from another part of the start-up fails this test as well.
    for (const LogCapture::Line& line : game->log.Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    // The HUD has a canvas of its own, drawn under the main UI canvas: the views open
    // over it, and the play controller's test for a press on the views does not see it.
    const Canvas* own = hud->gameObject().transform().parent()->gameObject().GetComponent<Canvas>();
    // Must stop the test here, since the sorting orders are read through this pointer below.
    ASSERT_NE(own, nullptr);
    const Canvas* views = MainUI::Canvas()->GetComponent<Canvas>();
    EXPECT_NE(own, views);
    EXPECT_LT(own->sortingOrder, views->sortingOrder);

    for (const FieldRow& row : fieldRows) EXPECT_NE(row.get(*hud), nullptr) << row.name;
    for (const ListRow& row : listRows) {
        const std::vector<Ref<GameObject>>& list = hud->*row.list;
        // The size check does not stop the test, and the loop runs over the real size, so a list
        // of the wrong length still has its entries checked.
        EXPECT_EQ(list.size(), 8u) << row.name;
        for (size_t i = 0; i < list.size(); ++i) EXPECT_NE(list[i].Get(), nullptr) << row.name << "[" << i << "]";
    }
    // Each kill mark is the child of its own slot, and the slots make up the row.
    std::vector<const ::Transform*> slots;
    for (const Ref<GameObject>& mark : hud->Targets) {
        ASSERT_NE(mark.Get(), nullptr);
        const ::Transform* slot = mark->transform().parent();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->parent(), hud->m_targets.Get()) << PathOf(*mark);
        // The count comes before the push; the other way round each slot would find itself. With
        // the size of eight checked above, this means eight different slots.
        EXPECT_EQ(std::count(slots.begin(), slots.end(), slot), 0) << "two marks share " << PathOf(*mark);
        slots.push_back(slot);
    }

    // The widgets' own references.
    EXPECT_EQ(hud->m_status_bar->type, Image::Type::Filled);
    EXPECT_EQ(hud->m_status_bar->fillMethod, Image::FillMethod::Horizontal);
    // The fill amount matters only for an image of type Filled; with another type the bar would be
    // wired but would not shrink or grow.
    EXPECT_EQ(hud->m_timer_fill_amount->type, Image::Type::Filled);
    EXPECT_EQ(hud->m_playerlife_amount->type, Image::Type::Filled);
    ASSERT_NE(hud->m_minigun_progress->m_fillAmount.Get(), nullptr);
    EXPECT_EQ(hud->m_minigun_progress->m_fillAmount->type, Image::Type::Filled);
    // GetComponent looks on the object itself, so the counter has to sit on the very object the
    // HUD refers to, not on a child.
    const auto* scavenger = hud->m_scavenger_target->GetComponent<ScavengerTargetCounter>();
    ASSERT_NE(scavenger, nullptr);
    EXPECT_NE(scavenger->m_fillAmount.Get(), nullptr);
    EXPECT_NE(scavenger->m_text.Get(), nullptr);
    // The target counter is hidden on the first screen, so the search has to include inactive
    // objects; without the argument true it could come back empty for a correctly wired widget.
    const auto* counter = hud->m_target_counter->GetComponentInChildren<TargetCounter>(true);
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(counter->m_value.Get(), nullptr);
    EXPECT_NE(hud->m_preview->m_image.Get(), nullptr);
    EXPECT_NE(hud->m_timer->GetComponentInChildren<TextBehaviour>(true), nullptr);
    // The alert and the score need their Text on their own object, while the bullets, the gold and
    // the camp coins may have it anywhere beneath them.
    EXPECT_NE(hud->m_alert->GetComponent<Text>(), nullptr);
    EXPECT_NE(hud->m_bullets->GetComponentInChildren<Text>(true), nullptr);
    EXPECT_NE(hud->m_score->GetComponent<Text>(), nullptr);
    EXPECT_NE(hud->m_gold->GetComponentInChildren<Text>(true), nullptr);
    EXPECT_NE(hud->m_metacoinbehaviour->GetComponentInChildren<Text>(true), nullptr);
}

TEST_F(HudContentTest, APressOffTheButtonsReachesTheShootStartAndAPressOnAButtonTheButton) {
    HUD* hud = Boot();
    ASSERT_NE(hud, nullptr);
    // The HUD's canvas alone: the start-up screens lie over it while the game waits for its start.
    const Canvas& canvas = *hud->gameObject().GetComponentInParent<Canvas>();
    // Gives the first hit at a point in screen pixels, the object that would receive the press, or
    // null when nothing on this canvas takes it.
    auto front = [&canvas](Vector2 point) -> GameObject* {
        std::vector<UiRaycastHit> hits;
        UiRaycast::CanvasHits(canvas, point, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    };
    GameObject* start = front(Vector2(Screen::width * 0.5f, Screen::height * 0.5f));
    ASSERT_NE(start, nullptr) << "nothing takes a press at the screen centre";
    // The object that takes the press must be a direct child of the HUD, which rules out a widget
    // deeper in a panel that happens to lie over the centre.
    EXPECT_EQ(&start->transform().parent()->gameObject(), &hud->gameObject()) << PathOf(*start);
    const auto* trigger = start->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr) << PathOf(*start);
    // Its press calls the HUD's shoot start.
    EXPECT_TRUE(std::any_of(trigger->triggers.begin(), trigger->triggers.end(), [hud](const EventTriggerEntry& entry) {
        // Both conditions have to hold for the same entry: a ShootStart call attached to another
        // event, or a press that calls something else, does not count.
        return entry.eventID == EventTriggerType::PointerDown &&
               std::any_of(entry.callback.begin(), entry.callback.end(), [hud](const UiCall& call) {
                   // The target may be stored as the HUD component or as its game object, and
                   // either is accepted. The casts bring the pointers to the common base type, so
                   // that the addresses can be compared.
                   const Object* target = call.target.Raw();
                   return call.method == "ShootStart" &&
                          (target == static_cast<Object*>(hud) || target == static_cast<Object*>(&hud->gameObject()));
               });
    }));

    // The button's centre in screen pixels.
    const float scale = canvas.scaleFactor();
    // BoxOf answers in canvas units and the raycast takes pixels, hence the scale: with a factor
    // of 1.5, a button from 100 to 200 has its centre at 150, which is pixel 225.
    const Box box = BoxOf(*hud->m_config);
    // The hit must be the button object itself; a label or icon inside it that took the press
    // first would fail the test.
    EXPECT_EQ(front(Vector2((box.x0 + box.x1) * 0.5f * scale, (box.y0 + box.y1) * 0.5f * scale)), hud->m_config.Get());
}

TEST_F(HudContentTest, TheStatusThumbnailsAndTheVictoryEffectAreThere) {
    HUD* hud = Boot();
    ASSERT_NE(hud, nullptr);
    struct Folder {
        const char* path;
        // How many sprites the folder must hold, numbered from zero without gaps.
        int groups;
    };
    const Folder folders[] = {{"StageImage/Set0", 20}, {"StageImage/Set1", 20}, {"StageImage/Set2", 20},
                              {"StageImage/Set3", 20}, {"Challenge_Stage", 3}};
    for (const Folder& folder : folders) {
        for (int group = 0; group < folder.groups; ++group) {
            // Room for the longest 32-bit int, eleven characters with its sign, and the closing
            // zero.
            char name[12];
            // Padded to three digits to match the resource names, so group 7 of the first folder
            // is looked up as "StageImage/Set0/007".
            std::snprintf(name, sizeof name, "%03d", group);
            const std::string path = std::string(folder.path) + "/" + name;
            const Sprite* thumbnail = Resources::Load<Sprite>(path);
            ASSERT_NE(thumbnail, nullptr) << path;
            EXPECT_TRUE(thumbnail->texture) << path << " has no picture";
        }
    }

    // The success banner's effect plays once and goes.
    ::Transform* effect = EffectBase::ON(Vector3(0.0f), Vector3(0.0f), "Victory_Effect Variant");
    ASSERT_NE(effect, nullptr);
    // The handle is taken while the effect is alive and is asked later whether the object still
    // exists; the plain pointer must not be used once the effect may be gone.
    const Ref<GameObject> spawned(&effect->gameObject());
    game->RunSeconds(1.0f);
    EXPECT_TRUE(spawned) << "it lasts while its particles play";
    // Together with the second already run this makes four seconds, so the effect has to end
    // between one and four seconds after it was spawned.
    game->RunSeconds(3.0f);
    EXPECT_FALSE(spawned);
}

// Whether the object's image shows the sprite at that path, with its picture loaded,
// in the picture's own colours.
testing::AssertionResult ShowsPicture(const GameObject* object, const std::string& sprite) {
    // A missing object is reported as a failure here, so callers can pass on the result of a
    // search without checking it first.
    if (!object) return testing::AssertionFailure() << "no object for " << sprite;
    const Image* image = object->GetComponent<Image>();
    if (!image) return testing::AssertionFailure() << PathOf(*object) << " has no image";
    // Compares the sprite objects, not their names, so it counts on loading the same path giving
    // the very object the image holds.
    if (image->sprite.Get() != Resources::Load<Sprite>(sprite))
        return testing::AssertionFailure() << PathOf(*object) << " does not show " << sprite;
    if (!image->sprite->texture) return testing::AssertionFailure() << sprite << " has no picture";
    // An image's colour multiplies its picture, so only opaque white leaves it as drawn.
    if (image->color != Color{1.0f, 1.0f, 1.0f, 1.0f}) return testing::AssertionFailure() << PathOf(*object) << " is tinted";
    return testing::AssertionSuccess();
}

TEST_F(HudContentTest, TheCoinsTargetSlotsAndKillMarksShowTheirPictures) {
    HUD* hud = Boot();
    ASSERT_NE(hud, nullptr);
    // Finds the child named "Icon" of a counter. An unset counter or a missing child gives null,
    // which ShowsPicture turns into a failure with the sprite's path.
    const auto icon = [](const Component* counter) -> const GameObject* {
        const ::Transform* found = counter ? counter->gameObject().transform().Find("Icon") : nullptr;
        return found ? &found->gameObject() : nullptr;
    };
    EXPECT_TRUE(ShowsPicture(icon(hud->m_gold.Get()), "Sprites/UI/Coin"));
    EXPECT_TRUE(ShowsPicture(icon(hud->m_metacoinbehaviour.Get()), "Sprites/UI/CampCoin"));
    // These two are checked as loaded, without spawning them; the image has to be on the root
    // object of each.
    EXPECT_TRUE(ShowsPicture(Resources::Load<GameObject>("Coin"), "Sprites/UI/Coin"));
    EXPECT_TRUE(ShowsPicture(Resources::Load<GameObject>("MetaCoin"), "Sprites/UI/CampCoin"));
    for (const Ref<GameObject>& mark : hud->Targets) {
        ASSERT_NE(mark.Get(), nullptr);
        EXPECT_TRUE(ShowsPicture(mark.Get(), "Sprites/UI/KillMark"));
        EXPECT_TRUE(ShowsPicture(&mark->transform().parent()->gameObject(), "Sprites/UI/TargetSlot"));
        // The mark lies exactly over its slot, so its darkened tile covers the slot's.
        const auto* markArea = dynamic_cast<const RectTransform*>(&mark->transform());
        const auto* slotArea = dynamic_cast<const RectTransform*>(mark->transform().parent());
        // Either cast gives null if the object is no UI element, and both pointers are read right
        // after.
        ASSERT_TRUE(markArea && slotArea);
        EXPECT_EQ(markArea->rect(), slotArea->rect()) << PathOf(*mark);
    }
}

// --- the first screen -------------------------------------------------------------

struct ShownRow {
    const char* name;
    // Null means that the field is not wired, which the test reports separately from a widget in
    // the wrong state.
    std::function<const GameObject*(const HUD&)> get;
    bool shown;
};
// For fields that refer to a game object directly; those that refer to a component need
// COMPONENT_ROW.
#define OBJECT_ROW(member, shown)                                                                       \
    ShownRow{#member, [](const HUD& hud) -> const GameObject* { return hud.member.Get(); }, shown}
// An unset component has to be caught before its game object is asked for, so the getter tests the
// reference first and gives null.
#define COMPONENT_ROW(member, shown)                                                                    \
    ShownRow{#member,                                                                                   \
             [](const HUD& hud) -> const GameObject* {                                                  \
                 return hud.member ? &hud.member->gameObject() : nullptr;                                \
             },                                                                                         \
             shown}

const ShownRow firstScreen[] = {
    OBJECT_ROW(m_main, true), OBJECT_ROW(m_config, true), OBJECT_ROW(m_shop, true), OBJECT_ROW(m_camp, true),
    OBJECT_ROW(m_challenge, true), OBJECT_ROW(m_roulette, true), OBJECT_ROW(m_dailyMission, true),
    OBJECT_ROW(m_status, true), COMPONENT_ROW(m_gold, true), OBJECT_ROW(m_snife_screen, true),
    OBJECT_ROW(m_SnipeScope1, true), OBJECT_ROW(m_bullet, false),
    OBJECT_ROW(m_home, false), OBJECT_ROW(m_return, false), OBJECT_ROW(m_dailyMissionAlert, false),
    OBJECT_ROW(m_SnipeScope2, false), OBJECT_ROW(m_SnipeScope2_1, false), OBJECT_ROW(m_scope_sniper, false),
    OBJECT_ROW(m_scope_pistol, false), OBJECT_ROW(m_scope_rifle, false), OBJECT_ROW(m_scope_shotgun, false),
    OBJECT_ROW(m_PlayView, false), OBJECT_ROW(m_SuccessView, false), OBJECT_ROW(m_FailedView, false),
    COMPONENT_ROW(m_alert, false), OBJECT_ROW(m_tap_to_play, false), COMPONENT_ROW(m_timer, false),
    OBJECT_ROW(m_minigame, false), OBJECT_ROW(m_targetInfo, false), OBJECT_ROW(m_boss_screen, false),
    OBJECT_ROW(m_boss_level, false), OBJECT_ROW(m_stage_progress, false), OBJECT_ROW(m_normal, false),
    OBJECT_ROW(m_tournament, false), OBJECT_ROW(m_tournament_status, false), OBJECT_ROW(m_hard_level, false),
    OBJECT_ROW(m_target_counter, false), OBJECT_ROW(m_playerlife, false), OBJECT_ROW(m_combat_bullet, false),
    OBJECT_ROW(m_combat_reload, false), COMPONENT_ROW(m_wildtarget, false), COMPONENT_ROW(m_crossline, false),
    COMPONENT_ROW(m_minigun_progress, false), OBJECT_ROW(m_scavenger_target, false),
    COMPONENT_ROW(m_hint_circle, false), OBJECT_ROW(m_items, false), OBJECT_ROW(m_shoot_cancel, false),
    OBJECT_ROW(m_hint, false), COMPONENT_ROW(m_preview, false), COMPONENT_ROW(m_metacoinbehaviour, false),
};

TEST_F(HudContentTest, TheFirstScreenShowsTheMenuAndTheSnipeScreenOnly) {
    HUD* hud = Boot();
    ASSERT_NE(hud, nullptr);
    for (const ShownRow& row : firstScreen) {
        const GameObject* widget = row.get(*hud);
        ASSERT_NE(widget, nullptr) << row.name;
        // Looks at the whole chain of parents, so a widget that is switched on inside a hidden
        // panel counts as not shown.
        EXPECT_EQ(widget->activeInHierarchy(), row.shown) << row.name;
    }
    // The HUD's own state queries have to agree with the table above: in the menu, with no scope,
    // result view or timer.
    EXPECT_TRUE(HUD::IsMain());
    EXPECT_FALSE(HUD::IsScope());
    EXPECT_FALSE(HUD::IsSuccess());
    EXPECT_FALSE(HUD::IsFailed());
    EXPECT_FALSE(HUD::IsTimer());
}

// --- layout on the four screen shapes ---------------------------------------------------

struct ShapeCase {
    // Also becomes part of the test's name, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    int width, height;
};
// Long side over short side, these come to about 1.78, 2.17, 1.6 and 1.33, so the set runs from a
// tall phone to a squat tablet.
const ShapeCase shapes[] = {
    {"Standard", 1080, 1920}, {"Galaxy", 1080, 2340}, {"GalaxyTab", 1200, 1920}, {"Ipad", 1536, 2048}};

// GoogleTest finds this by argument type and prints the shape's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const ShapeCase& row, std::ostream* os) { *os << row.name; }

// The fixture it extends is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class HudLayoutTest : public HudContentTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(HudLayoutTest, EveryWidgetShownLiesOnTheScreenAndTheMenuButtonsAndTheCrosshairStayClear) {
    HUD* hud = Boot(GetParam().width, GetParam().height);
    ASSERT_NE(hud, nullptr);
    // These references are followed without further checks below, so a missing one has to end the
    // test here. The double negation turns each reference into a plain bool.
    for (const bool wired : {!!hud->m_status, !!hud->m_items, !!hud->m_SnipeScope1, !!hud->m_gold,
                             !!hud->m_metacoinbehaviour})
        ASSERT_TRUE(wired) << "a widget the layout is measured against is missing";
    const Box screen = ScreenBox();

    // As the first screen shows it.
    for (const Graphic* graphic : GraphicsUnder(hud->gameObject())) {
        // Hidden widgets are left out of this first pass; the second one, after ShowEverything,
        // covers them. Only graphics are measured, so an empty container may reach past the screen
        // edge.
        if (!graphic->gameObject().activeInHierarchy()) continue;
        const Box box = BoxOf(graphic->gameObject());
        EXPECT_TRUE(box.Inside(screen)) << PathOf(graphic->gameObject()) << " " << Describe(box) << " off "
                                        << Describe(screen);
    }

    // With every widget shown at once, wherever it is placed when it shows.
    ShowEverything(hud->gameObject());
    for (const Graphic* graphic : GraphicsUnder(hud->gameObject())) {
        const Box box = BoxOf(graphic->gameObject());
        EXPECT_TRUE(box.Inside(screen)) << PathOf(graphic->gameObject()) << " " << Describe(box) << " off "
                                        << Describe(screen);
    }

    // Home and return are hidden on the first screen, but are compared here too, since everything
    // has been switched on by now.
    const GameObject* buttons[] = {hud->m_config.Get(),    hud->m_home.Get(),      hud->m_return.Get(),
                                   hud->m_shop.Get(),      hud->m_camp.Get(),      hud->m_challenge.Get(),
                                   hud->m_roulette.Get(),  hud->m_dailyMission.Get()};
    // The inner index starts one past the outer, so each of the 28 pairs is compared once and no
    // button is compared with itself.
    for (size_t a = 0; a < std::size(buttons); ++a)
        for (size_t b = a + 1; b < std::size(buttons); ++b)
            EXPECT_FALSE(BoxOf(*buttons[a]).Overlaps(BoxOf(*buttons[b])))
                << buttons[a]->name << " " << Describe(BoxOf(*buttons[a])) << " overlaps " << buttons[b]->name << " "
                << Describe(BoxOf(*buttons[b]));
    // The menu buttons also keep clear of the counters beside them.
    const GameObject* counters[] = {&hud->m_gold->gameObject(), &hud->m_metacoinbehaviour->gameObject(),
                                    hud->m_status.Get()};
    for (const GameObject* button : buttons)
        for (const GameObject* counter : counters)
            EXPECT_FALSE(BoxOf(*button).Overlaps(BoxOf(*counter))) << button->name << " overlaps " << counter->name;

    // No panel of the top or bottom bar covers the idle crosshair.
    const Box crosshair = BoxOf(*hud->m_SnipeScope1);
    // The two bars are reached through a known child of each: the status panel's parent and the
    // items' parent. Moving either widget to another parent changes what is checked here.
    for (const GameObject* bar : {&hud->m_status->transform().parent()->gameObject(),
                                  &hud->m_items->transform().parent()->gameObject()}) {
        // Measured graphic by graphic rather than by the bar's own rectangle, which may span space
        // where nothing is drawn.
        for (const Graphic* graphic : GraphicsUnder(*bar)) {
            const Box box = BoxOf(graphic->gameObject());
            EXPECT_FALSE(box.Overlaps(crosshair)) << PathOf(graphic->gameObject()) << " " << Describe(box)
                                                  << " covers the crosshair " << Describe(crosshair);
        }
    }
}

// The last argument names each run after its shape, so a failure shows as ".../Ipad" rather than
// as an index.
INSTANTIATE_TEST_SUITE_P(Shapes, HudLayoutTest, testing::ValuesIn(shapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
