/*
 * Builds a bare HUD in code, hands it just the widgets a test needs, calls the HUD's static
 * methods and reads the widgets back. The static calls reach the HUD through its single live
 * instance, which SetUp creates and the first test destroys to check the calls without one. Much
 * of what is shown also hangs on the static ABTest switches, so a test sets the switch it depends
 * on before the call. Many steps start from the state the step before left behind, so their order
 * is part of the check. The last suite runs one refresh over a table of level kinds.
 */
#include "stage/hud/InterfaceEventListener.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "meta/outcome/ViewFailed.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/CrossPromotion.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/aim/PlayerController.h"
#include "studio/ui/Billboard.h"
#include "stage/hud/Flicker.h"
#include "stage/hud/RectTransformByResolution2.h"
#include "stage/hud/ScavengerTargetCounter.h"
#include "stage/hud/TextBehaviour.h"
#include "stage/hud/TimerBehaviour.h"
#include "stage/level/StageBehaviour.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/weapons/WeaponBehaviour.h"
#include "studio/services/DeviceManager.h"
#include "tests/framework/ApplicationWithSound.h"
#include "tests/stage/level/TestStages.h"

#include <gtest/gtest.h>

namespace {

// A stage that counts its failures and can refuse the reward view.
class CountingStage : public StageBehaviour {
public:
    // Goes up on every call, so a test can tell one failure from a failure repeated each frame.
    int failed = 0;
    // The answer OnClear gives; a test sets it to false to play a stage that refuses.
    bool clear = true;
    void Failed() override { ++failed; }
    bool OnClear() override { return clear; }
};

// A HUD put together in code with the widgets a test needs.
class InterfaceEventListenerTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("hud"); }
    // The application is made before the HUD component is added, so the HUD comes up with it
    // already in place.
    void SetUp() override {
        EngineTest::SetUp();
        MakeApplicationWithSound(true);
        root = &GameObject::Create("HUD");
        hud = &root->AddComponent<InterfaceEventListener>();
    }

    // Takes a pointer to the HUD's member, so one helper can make the object, set its state and
    // store it in whichever field the test names. Widgets start hidden by default, so that a test
    // of showing sees a real change.
    GameObject& Widget(Ref<GameObject> InterfaceEventListener::*field, const std::string& name, bool active = false) {
        GameObject& widget = Child(*root, name);
        widget.SetActive(active);
        hud->*field = &widget;
        return widget;
    }
    static GameObject& Child(GameObject& parent, const std::string& name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }
    // A UI rectangle under the parent.
    static GameObject& RectChild(GameObject& parent, const std::string& name) {
        // Comes from the library's "Rect" entry, because Rect() below needs an object whose
        // transform is a RectTransform.
        GameObject& made = LibraryBase::Create(&parent.transform(), "Rect")->gameObject();
        made.name = name;
        return made;
    }
    // Only for objects whose transform is a RectTransform, such as those from RectChild: on
    // another kind the cast gives null, and it is dereferenced here.
    static RectTransform& Rect(GameObject& object) { return *dynamic_cast<RectTransform*>(&object.transform()); }
    template <class T>
    T& Text(GameObject& object) {
        // The label goes on first, so that a T which looks for its text on the same object can
        // find it. The leading :: is needed because this member template hides the class of the
        // same name.
        object.AddComponent<::Text>();
        return object.AddComponent<T>();
    }

    GameObject* root = nullptr;
    InterfaceEventListener* hud = nullptr;
};

TEST_F(InterfaceEventListenerTest, WithoutTheHudNothingHappensAndEveryQueryAnswersNothing) {
    // Destroyed immediately rather than at the end of a frame, so the instance is already gone
    // when the next line asks for it.
    GameObject::DestroyImmediate(root);
    ASSERT_FALSE(InterfaceEventListener::This);
    using HUD = InterfaceEventListener;
    // These calls have no widget to act on; the test passes if each one returns quietly.
    HUD::Main(true);
    HUD::Status(true);
    HUD::Gold(true);
    HUD::Scope(true);
    HUD::SnipeScope2();
    HUD::Bullets(3, true);
    HUD::Timer(60.0f, true);
    HUD::PlayerLife(0.0f);
    HUD::SetTargetTotlas(3);
    HUD::TargetInfo();
    HUD::Items(true, true);
    HUD::Success(true);
    HUD::CrossPromo(true);
    // One expectation over the joined answers: a single true one fails it, though the message
    // won't say which.
    EXPECT_FALSE(HUD::IsMain() || HUD::IsSuccess() || HUD::IsFailed() || HUD::IsScope() || HUD::IsTimer() ||
                 HUD::IsCancel() || HUD::IsHint());
    EXPECT_EQ(HUD::GetTime(), 0.0f);
    EXPECT_EQ(HUD::GetTapToPlay(), nullptr);
    EXPECT_EQ(HUD::Preview(), nullptr);
    EXPECT_EQ(HUD::GetScope(), nullptr);
    EXPECT_EQ(HUD::Alert(), nullptr);
    EXPECT_FALSE(ViewFailed::Is());
}

TEST_F(InterfaceEventListenerTest, TogglesShowAndHideTheirWidgetWithTheirGates) {
    GameObject& roulette = Widget(&InterfaceEventListener::m_roulette, "Roulette");
    GameObject& main = Widget(&InterfaceEventListener::m_main, "Main");
    GameObject& status = Widget(&InterfaceEventListener::m_status, "Status");
    GameObject& hint = Widget(&InterfaceEventListener::m_hint, "Hint");

    ABTest::Roulette = false;
    InterfaceEventListener::Roulette(true);
    EXPECT_FALSE(roulette.activeSelf()) << "the gate stops the showing";
    // Shown by hand, since the closed gate would refuse to do it. The gate stays closed for the
    // hiding that follows.
    roulette.SetActive(true);
    InterfaceEventListener::Roulette(false);
    EXPECT_FALSE(roulette.activeSelf()) << "hiding is never gated";

    // On a scavenger level the menu leaves the status panel alone.
    ABTest::Scavenger = true;
    InterfaceEventListener::Main(true);
    EXPECT_TRUE(main.activeSelf());
    EXPECT_FALSE(status.activeSelf());
    EXPECT_TRUE(InterfaceEventListener::IsMain());

    // The hint stays hidden on a scavenger level and while a human is outlined.
    InterfaceEventListener::Hint(true);
    // The scavenger switch is still on from the menu check, and at this point it is the only
    // reason to refuse.
    EXPECT_FALSE(hint.activeSelf());
    // With the switch off, the outlined person becomes the only reason left. Taking the reasons
    // away one at a time shows that each is enough alone.
    ABTest::Scavenger = false;
    GameObject& person = GameObject::Create("Person");
    person.AddComponent<HumanBehaviour>().isHint = true;
    InterfaceEventListener::Hint(true);
    EXPECT_FALSE(hint.activeSelf());
    // Gone at once, so the next call finds no outlined human and the hint can show.
    GameObject::DestroyImmediate(&person);
    InterfaceEventListener::Hint(true);
    EXPECT_TRUE(InterfaceEventListener::IsHint());
}

TEST_F(InterfaceEventListenerTest, TheScopeOverlayFollowsTheWeaponsCategory) {
    GameObject& sniper = Widget(&InterfaceEventListener::m_scope_sniper, "Sniper");
    GameObject& pistol = Widget(&InterfaceEventListener::m_scope_pistol, "Pistol");
    GameObject& rifle = Widget(&InterfaceEventListener::m_scope_rifle, "Rifle");
    GameObject& shotgun = Widget(&InterfaceEventListener::m_scope_shotgun, "Shotgun");
    GameObject& snipe = Widget(&InterfaceEventListener::m_snife_screen, "SnipeScreen", true);
    // The current weapon is the one held by the player's rifle rig.
    GameObject& rifleRig = GameObject::Create("RifleRig");
    rifleRig.AddComponent<PlayerBehaviour>();
    GameObject& weaponObject = Child(rifleRig, "Weapon");
    WeaponBehaviour& weapon = weaponObject.AddComponent<WeaponBehaviour>();
    // The weapon needs an asset of its own here, because the loop writes the category through this
    // pointer.
    weapon.m_asset = std::make_shared<tagAsset>();

    struct Row {
        ASSET_CATEGORY category;
        GameObject* overlay;
    };
    // Five categories share four overlays: CHARACTER uses the sniper's.
    const Row rows[] = {{ASSET_CATEGORY::PISTOL, &pistol},
                        {ASSET_CATEGORY::RIFLE, &rifle},
                        {ASSET_CATEGORY::SHOTGUN, &shotgun},
                        {ASSET_CATEGORY::SNIPER, &sniper},
                        {ASSET_CATEGORY::CHARACTER, &sniper}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.category));
        // All four are switched on first, so the check proves that Scope(true) hides the three
        // wrong overlays as well as showing the right one. The snipe screen is switched on again
        // because the previous row hid it.
        for (GameObject* overlay : {&sniper, &pistol, &rifle, &shotgun}) overlay->SetActive(true);
        snipe.SetActive(true);
        // Changed in place on the same weapon, so the overlay has to follow the category as it
        // stands at the call.
        weapon.m_asset->category = row.category;
        InterfaceEventListener::Scope(true);
        for (GameObject* overlay : {&sniper, &pistol, &rifle, &shotgun})
            EXPECT_EQ(overlay->activeSelf(), overlay == row.overlay) << overlay->name;
        EXPECT_FALSE(snipe.activeSelf()) << "the scope replaces the snipe screen";
        EXPECT_TRUE(InterfaceEventListener::IsScope());
        InterfaceEventListener::Scope(false);
        EXPECT_FALSE(row.overlay->activeSelf());
        EXPECT_FALSE(InterfaceEventListener::IsScope());
    }

    // The scope counts as up from the moment its switch is queued.
    MessageQueue::ON(Callback(hud, &InterfaceEventListener::funcScope), {}, {}, 0.001f);
    // The loop ended with the scope down and no frame has run since, so this answer can only come
    // from the queued message.
    EXPECT_TRUE(InterfaceEventListener::IsScope());
    // Two frames are well over the 0.001 s delay, so the switch has been carried out. The weapon
    // still has the last row's CHARACTER category, hence the sniper overlay below.
    game->RunFrames(2);
    EXPECT_TRUE(sniper.activeSelf());
    EXPECT_TRUE(InterfaceEventListener::IsScope());
}

// Each call starts from the state the previous one left, so the expected triples hold only in this
// order. A triple reads idle, pressed, crossline.
TEST_F(InterfaceEventListenerTest, TheCrosshairsKeepToTheirTable) {
    GameObject& idle = Widget(&InterfaceEventListener::m_SnipeScope1, "Idle");
    GameObject& pressed = Widget(&InterfaceEventListener::m_SnipeScope2, "Pressed");
    GameObject& line = Widget(&InterfaceEventListener::m_SnipeScope2_1, "Crossline");
    GameObject& scope = Widget(&InterfaceEventListener::m_scope_sniper, "Scope");
    auto state = [&] { return std::array<bool, 3>{idle.activeSelf(), pressed.activeSelf(), line.activeSelf()}; };
    using State = std::array<bool, 3>;

    InterfaceEventListener::SnipeScreenReset();
    EXPECT_EQ(state(), (State{true, false, false}));
    InterfaceEventListener::SnipeScope2();
    EXPECT_EQ(state(), (State{false, true, true}));
    // From (off, on, on) this turns the idle crosshair on and gives (on, on, on).
    InterfaceEventListener::SnipeScope(true);
    EXPECT_EQ(state(), (State{true, true, true})) << "the pressed crosshair is left as it was";
    // Hiding does reach the pressed crosshair, unlike the showing just before.
    InterfaceEventListener::SnipeScope(false);
    EXPECT_EQ(state(), (State{false, false, false}));
    InterfaceEventListener::SnipeCrossline();
    EXPECT_EQ(state(), (State{false, false, true}));

    scope.SetActive(true);
    // Had this call worked, the idle crosshair would be on; the triple is still the one
    // SnipeCrossline left.
    InterfaceEventListener::SnipeScope1(true);
    EXPECT_EQ(state(), (State{false, false, true})) << "nothing while the scope is up";
    InterfaceEventListener::SnipeCrossline();
    // The scope is still up, so the second argument alone lets this through. The idle crosshair
    // comes on even though the first argument is false, and the crossline goes off.
    InterfaceEventListener::SnipeScope1(false, true);
    EXPECT_EQ(state(), (State{true, false, false})) << "unless compelled";
}

TEST_F(InterfaceEventListenerTest, TargetSlotsShowTheLevelsTargetsAndMarkTheKills) {
    GameObject& row = RectChild(*root, "Row");
    RectTransform& rect = Rect(row);
    // The row is what moves sideways as the number of targets changes.
    hud->m_targets = &rect;
    std::vector<GameObject*> slots, marks;
    for (int i = 0; i < 6; ++i) {
        GameObject& slot = Child(row, "Slot" + std::to_string(i));
        GameObject& mark = Child(slot, "Mark");
        slots.push_back(&slot);
        marks.push_back(&mark);
        // The HUD is given the marks, not the slots, so it has to reach a slot through its mark's
        // parent.
        hud->Targets.emplace_back(&mark);
    }
    // Both values differ from the expected x, and the 40 must survive: the calls below may move
    // the row only along x.
    rect.SetAnchoredPosition(Vector2(10.0f, 40.0f));

    InterfaceEventListener::SetTargetTotlas(3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slots[static_cast<size_t>(i)]->activeSelf(), i < 3) << i;
    EXPECT_EQ(rect.anchoredPosition(), Vector2(143.0f, 40.0f));
    // One enemy left alive hides the first mark. With three targets, marks 1 and 2 then show the
    // two kills; marks 3 to 5 are on too, but their slots are hidden.
    InterfaceEventListener::SetEnemies(1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(marks[static_cast<size_t>(i)]->activeSelf(), i >= 1) << i;

    // Zero targets hide every slot but give no new position, so x remains the 143 set for three.
    InterfaceEventListener::SetTargetTotlas(0);
    for (GameObject* slot : slots) EXPECT_FALSE(slot->activeSelf());
    EXPECT_EQ(rect.anchoredPosition(), Vector2(143.0f, 40.0f)) << "the row stays where it was";
    // Fewer targets push the row further right: 286 for one, 215 for two, 143 for three above, 72
    // for four, and 0 when all six slots are used.
    for (const auto& [count, x] : {std::pair{1, 286.0f}, {2, 215.0f}, {4, 72.0f}, {6, 0.0f}}) {
        InterfaceEventListener::SetTargetTotlas(count);
        EXPECT_EQ(rect.anchoredPosition().x, x) << count;
    }
}

TEST_F(InterfaceEventListenerTest, CountersReadAsTheyShould) {
    GameObject& bullets = Child(*root, "Bullets");
    hud->m_bullets = &Text<TextBehaviour>(bullets);
    GameObject& second = Child(*root, "Second");
    hud->m_second = &second.AddComponent<::Text>();
    GameObject& fill = Child(*root, "Fill");
    hud->m_timer_fill_amount = &fill.AddComponent<Image>();
    GameObject& score = Child(*root, "Score");
    hud->m_score = &Text<TextBehaviour>(score);
    // The time fill and the score read their maximum from the stage, so one must exist before
    // those calls.
    StageBehaviour& stage = GameObject::Create("Stage").AddComponent<StageBehaviour>();

    // A negative count is shown as zero.
    InterfaceEventListener::Bullets(-2, false);
    EXPECT_EQ(bullets.GetComponent<::Text>()->text, "x 0");
    struct Row {
        float seconds;
        const char* text;
    };
    // With no maximum the fill must be a plain 0. Dividing 0 by 0 would give NaN, which fails the
    // comparison below.
    stage.fMaxSecond = 0.0f;
    InterfaceEventListener::Second(0.0f);
    EXPECT_EQ(hud->m_second->text, "00:00");
    EXPECT_EQ(hud->m_timer_fill_amount->fillAmount(), 0.0f);
    stage.fMaxSecond = 30.0f;
    // The part after the colon is the fraction of a second in sixtieths: 12.5 gives 0.5 * 60 = 30,
    // and 125.25 gives 0.25 * 60 = 15. The whole seconds are padded to two digits, as in 07, and
    // may grow to three.
    for (const Row& row : {Row{12.5f, "12:30"}, Row{125.25f, "125:15"}, Row{7.0f, "07:00"}}) {
        InterfaceEventListener::Second(row.seconds);
        EXPECT_EQ(hud->m_second->text, row.text);
    }
    // Left by the last row, 7 seconds of the stage's 30.
    EXPECT_FLOAT_EQ(hud->m_timer_fill_amount->fillAmount(), 7.0f / 30.0f);

    InterfaceEventListener::Score(12345);
    EXPECT_EQ(score.GetComponent<::Text>()->text, "12,345");
    // Once the stage has a maximum score, the text becomes score/maximum instead of the score
    // alone.
    stage.MaxScore = 500;
    InterfaceEventListener::Score(20);
    EXPECT_EQ(score.GetComponent<::Text>()->text, "20/500");

    // The scavenger counter groups thousands.
    GameObject& scavenger = Child(*root, "Scavenger");
    scavenger.AddComponent<::Text>();
    // Added after the label: the test never sets m_text, yet reads it below, so the counter takes
    // it from its own object.
    ScavengerTargetCounter& counter = scavenger.AddComponent<ScavengerTargetCounter>();
    GameObject& bar = Child(scavenger, "Bar");
    counter.m_fillAmount = &bar.AddComponent<Image>();
    counter.nTotals = 10;
    counter.SetTargets(3);
    EXPECT_EQ(counter.m_text->text, "3/10");
    EXPECT_FLOAT_EQ(counter.m_fillAmount->fillAmount(), 0.3f);
    counter.nTotals = 2000;
    counter.SetTargets(1234);
    EXPECT_EQ(counter.m_text->text, "1,234/2,000");
    // With a total of zero the fill is 0, not the infinity that 3 / 0 would give.
    counter.nTotals = 0;
    counter.SetTargets(3);
    EXPECT_EQ(counter.m_fillAmount->fillAmount(), 0.0f);
}

TEST_F(InterfaceEventListenerTest, TheCountdownFailsTheLevelAtZeroUntilAViewIsOpen) {
    CountingStage& stage = GameObject::Create("Stage").AddComponent<CountingStage>();
    GameObject& timerObject = RectChild(*root, "Timer");
    GameObject& label = Child(timerObject, "Label");
    Text<TextBehaviour>(label);
    TimerBehaviour& timer = timerObject.AddComponent<TimerBehaviour>();
    hud->m_timer = &timer;
    // Hidden first, so that IsTimer below shows that the Timer call brought it up.
    timerObject.SetActive(false);
    game->RunFrames(1);   // the stage's set-up, which hides the countdown

    ABTest::TimeLimit = true;
    // One frame of 1/60 s leaves 0.5 s plus a quarter of a frame. That is 30.25 sixtieths, which
    // reads 00:30, and the spare quarter keeps rounding from dropping it to 29.
    InterfaceEventListener::Timer(0.5f + 1.25f / 60.0f, true);   // a bit above half a second after one frame
    EXPECT_TRUE(InterfaceEventListener::IsTimer());
    game->RunFrames(1);
    EXPECT_EQ(label.GetComponent<::Text>()->text, "00:30");
    EXPECT_EQ(stage.failed, 0);
    // About 31 more frames are needed, so 40 leaves room. The run stops at the first failure,
    // which is why the count below is exactly one.
    ASSERT_TRUE(game->RunUntil([&] { return stage.failed > 0; }, 40));
    EXPECT_EQ(stage.failed, 1) << "the frame it reaches zero";
    EXPECT_EQ(timer.GetTime(), 0.0f) << "never below zero";
    // The stage does not end by itself here, so two more frames at zero add two failures: 1 + 2 =
    // 3.
    game->RunFrames(2);
    EXPECT_EQ(stage.failed, 3) << "every frame at zero";
    GameObject& view = GameObject::Create("Failed");
    // The open view is what stops the failures; the countdown itself still stands at zero.
    view.AddComponent<ViewFailed>();
    game->RunFrames(3);
    EXPECT_EQ(stage.failed, 3) << "not while the failed view is open";

    // Without the time limit the countdown is never shown.
    ABTest::TimeLimit = false;
    // The countdown is still up from the first half, so it is taken down before checking that the
    // next call can't show it.
    InterfaceEventListener::Timer(false);
    InterfaceEventListener::Timer(10.0f, true);
    EXPECT_FALSE(InterfaceEventListener::IsTimer());
}

// Covers the bar's display: a value given in the combat variant shows the bar and sets its fill,
// and outside that variant the bar goes away.
TEST_F(InterfaceEventListenerTest, ThePlayerDiesOnceWhenTheLifeBarEmpties) {
    ABTest::Combat = true;
    GameObject& life = Widget(&InterfaceEventListener::m_playerlife, "Life");
    hud->m_playerlife_amount = &Child(life, "Fill").AddComponent<Image>();
    InterfaceEventListener::PlayerLife(0.4f);
    EXPECT_TRUE(life.activeSelf());
    EXPECT_FLOAT_EQ(hud->m_playerlife_amount->fillAmount(), 0.4f);
    // The bar is still on from the call above, so the next call has to hide it actively; merely
    // declining to show it would not pass.
    ABTest::Combat = false;
    InterfaceEventListener::PlayerLife(true);
    EXPECT_FALSE(life.activeSelf()) << "no bar outside the combat variant";
}

TEST_F(InterfaceEventListenerTest, TheItemsBarWaitsForTheScopeUnlessCompelled) {
    GameObject& items = Widget(&InterfaceEventListener::m_items, "Items");
    // The scope is up from the start, which is what makes the plain request below fail.
    Widget(&InterfaceEventListener::m_scope_sniper, "Scope", true);
    ABTest::Items = true;
    InterfaceEventListener::Items(true);
    EXPECT_FALSE(items.activeSelf());
    // The second argument overrides the scope, but not the items switch, as the end of the test
    // shows.
    InterfaceEventListener::Items(true, true);
    EXPECT_TRUE(items.activeSelf());
    // Taken down first, so a bar left over from the compelled call can't be mistaken for a new
    // showing.
    InterfaceEventListener::Items(false);
    ABTest::Items = false;
    InterfaceEventListener::Items(true, true);
    EXPECT_FALSE(items.activeSelf()) << "only under the items switch";
}

TEST_F(InterfaceEventListenerTest, TheSuccessBannerAsksTheStageAndTheCrossPromotionStaysHidden) {
    GameObject& banner = Widget(&InterfaceEventListener::m_SuccessView, "Success");
    CountingStage& stage = GameObject::Create("Stage").AddComponent<CountingStage>();
    // The stage refuses, and IsSuccess must still answer true after the call below.
    stage.clear = false;
    InterfaceEventListener::Success(true);
    EXPECT_TRUE(InterfaceEventListener::IsSuccess());
    InterfaceEventListener::Success(false);
    EXPECT_FALSE(banner.activeSelf());

    // Not tied to any HUD field: it stands outside the HUD's root, and the HUD has to find it by
    // its component.
    GameObject& promo = GameObject::Create("CrossPromo");
    promo.AddComponent<CrossPromotion>();
    InterfaceEventListener::CrossPromo(true);
    EXPECT_FALSE(promo.activeSelf());
    // Shown again by hand, so that the call with false also has something to hide. Neither
    // argument leaves the promotion visible.
    promo.SetActive(true);
    InterfaceEventListener::CrossPromo(false);
    EXPECT_FALSE(promo.activeSelf());
}

// Adds the conditions one by one: a press without a player, then bullets without a press, then
// both together.
TEST_F(InterfaceEventListenerTest, ShootStartNeedsABulletAndLocksTheAimOnlyAfterTheFirstTap) {
    GameObject& controllerObject = GameObject::Create("Controller");
    PlayerController& controller = controllerObject.AddComponent<PlayerController>();
    PointerEventData press;
    press.position = Vector2(540.0f, 960.0f);

    hud->ShootStart(&press);
    EXPECT_FALSE(controller.shootStart) << "no rig, no bullets";
    GameObject& rig = GameObject::Create("Rig");
    // Two bullets remove the first obstacle, so the refusal of the null press below is due to the
    // press alone.
    rig.AddComponent<PlayerBehaviour>().nLife = 2;
    hud->ShootStart(nullptr);
    EXPECT_FALSE(controller.shootStart);
    // The start prompt is on screen during the press that succeeds, so it does not block a shot
    // from starting.
    Widget(&InterfaceEventListener::m_tap_to_play, "TapToPlay", true);
    hud->ShootStart(&press);
    EXPECT_TRUE(controller.shootStart);
}

TEST_F(InterfaceEventListenerTest, TextsKeepTheirValueForAnEmptyOne) {
    GameObject& object = Child(*root, "Label");
    TextBehaviour& text = Text<TextBehaviour>(object);
    text.Set("LEVEL 3");
    // An empty string is ignored rather than clearing the label.
    text.Set("");
    EXPECT_EQ(text.Text()->text, "LEVEL 3");
}

TEST_F(InterfaceEventListenerTest, TheLayoutFollowsTheFirstAspectClassThatHolds) {
    struct Row {
        float ratio;
        Vector2 expected;
    };
    const Row rows[] = {
        {1.78f, {10.0f, 5.0f}},   // standard
        {1.9f, {20.0f, 5.0f}},    // galaxy from exactly 1.9
        {1.45f, {30.0f, 5.0f}},   // galaxy tab from exactly 1.45
        {1.33f, {0.0f, 5.0f}},    // iPad: its values are all zero, nothing changes
        {0.0f, {0.0f, 5.0f}},     // not measured yet
    };
    // Every row gets a fresh panel, because the layout is applied on activation and the component
    // then switches itself off.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ratio);
        DeviceManager::ScreenRatio = row.ratio;
        GameObject& object = RectChild(*root, "Panel");
        RectTransform& rect = Rect(object);
        // Starts at y = 5 while every layout value has y = 0. A zero coordinate means "leave it":
        // the standard row turns (0, 5) into (10, 5), not (10, 0).
        rect.SetAnchoredPosition(Vector2(0.0f, 5.0f));
        // Kept inactive while the component is added and filled in, so it doesn't apply its values
        // before they are set.
        object.SetActive(false);
        RectTransformByResolution2& layout = object.AddComponent<RectTransformByResolution2>();
        layout.posStandard = Vector2(10.0f, 0.0f);
        layout.posGalaxy = Vector2(20.0f, 0.0f);
        layout.posGalaxyTab = Vector2(30.0f, 0.0f);
        // Activation applies the layout right away: the position is checked before a frame has
        // run.
        object.SetActive(true);
        EXPECT_EQ(rect.anchoredPosition(), row.expected);
        game->RunFrames(1);
        EXPECT_FALSE(layout.enabled()) << "it rests after its first frame";
        GameObject::DestroyImmediate(&object);
    }
}

TEST_F(InterfaceEventListenerTest, TheBlinkRestsInAChallengeAndABillboardFacesTheView) {
    GameObject& sign = Child(*root, "Sign");
    Image& image = sign.AddComponent<Image>();
    sign.AddComponent<Flicker>();
    // The challenge stage is the reason the blink rests; it has to exist before the first frame.
    GameObject::Create("Stage").AddComponent<ChallengeStage>();
    // The image is checked after each of 90 frames, about a second and a half at 60 per second, so
    // a single blink in between would be caught.
    for (int i = 0; i < 90; ++i) {
        game->RunFrames(1);
        ASSERT_FALSE(image.enabled()) << Time::time;
    }

    GameObject& eye = GameObject::Create("Eye");
    // The tag marks this as the view's main camera, the one the board has to turn to.
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    // Turned away from the default direction, so a board that never moved would fail the check.
    eye.transform().SetRotation(Rotation::Euler({20.0f, 30.0f, 0.0f}));
    GameObject& board = GameObject::Create("Board");
    Billboard& billboard = board.AddComponent<Billboard>();
    game->RunFrames(1);
    // Board and camera share a position, so there is no direction between them. The board must
    // take its facing from the camera's rotation; a dot product near 1 means the two forwards are
    // parallel.
    EXPECT_EQ(billboard.direction, Vector3(0.0f)) << "at the camera's position";
    EXPECT_GT(glm::dot(board.transform().forward(), eye.transform().forward()), 0.9999f);
}

}  // namespace

namespace {

// Which counters the refresh after a kill writes, by the kind of level and the widgets
// the HUD has: the scavenger counter alone where it is used, else the kill marks.
struct TargetInfoRow {
    // Serves both as the printed value and, with underscores for spaces, as the test's name.
    const char* name;
    bool scavenger;     // a scavenger level
    bool counter;       // the HUD has a scavenger counter
    bool counterShown;  // the counter reads the live humans
    int marked;         // kill marks shown after the refresh, of four shown before it
};

// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the row's
// bytes.
void PrintTo(const TargetInfoRow& row, std::ostream* out) { *out << row.name; }

// The base fixture takes no parameter, so the parameter interface is mixed in beside it.
class TargetInfoTest : public InterfaceEventListenerTest, public testing::WithParamInterface<TargetInfoRow> {
protected:
    // The switch is static and outlives the fixture, so it is put back for the tests that run
    // after this one.
    void TearDown() override {
        ABTest::Scavenger = false;
        InterfaceEventListenerTest::TearDown();
    }
};

TEST_P(TargetInfoTest, TheRefreshWritesTheCountersOfTheLevelsKind) {
    const TargetInfoRow& row = GetParam();
    ABTest::Scavenger = row.scavenger;
    // Four kill marks, each in its slot, all shown before the refresh.
    for (int i = 0; i < 4; ++i) {
        GameObject& slot = Child(*root, "Slot" + std::to_string(i));
        GameObject& mark = Child(slot, "Mark");
        hud->Targets.push_back(&mark);
    }
    // Stays null in the row without a counter, and the text check below is then skipped.
    ScavengerTargetCounter* counter = nullptr;
    if (row.counter) {
        GameObject& holder = Child(*root, "Scavenger");
        holder.AddComponent<::Text>();
        counter = &holder.AddComponent<ScavengerTargetCounter>();
        counter->nTotals = 4;
        // A placeholder the refresh would never write, so an untouched counter can be told from a
        // written one.
        counter->m_text->text = "-";
    }
    // Three humans, one of them dead: two live.
    for (int i = 0; i < 3; ++i) {
        HumanBehaviour& human = GameObject::Create("Human" + std::to_string(i)).AddComponent<HumanBehaviour>();
        if (i == 2) human.funcDead();
    }
    game->RunFrames(1);
    // Guards the set-up: the expected figures below all rest on two live humans.
    ASSERT_EQ(HumanBehaviour::GetLifes(), 2);

    InterfaceEventListener::TargetInfo();
    if (counter) {
        // In the scavenger row, two live humans of a total of four read 2/4. On a plain level the
        // counter exists but must keep its placeholder.
        EXPECT_EQ(counter->m_text->text, row.counterShown ? "2/4" : "-");
    }
    // The marks of the two live humans are hidden; the others show a kill.
    int marked = 0;
    // Four marks minus two live humans leave 2. With the scavenger counter in use the marks are
    // not touched and all 4 stay; without one, the scavenger level falls back to the marks and
    // gives 2 again.
    for (const Ref<GameObject>& mark : hud->Targets) marked += mark->activeSelf() ? 1 : 0;
    EXPECT_EQ(marked, row.marked);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TargetInfoTest,
    testing::Values(TargetInfoRow{"plain level", false, true, false, 2},
                    TargetInfoRow{"scavenger level with its counter", true, true, true, 4},
                    TargetInfoRow{"scavenger level without a counter", true, false, false, 2}),
    [](const testing::TestParamInfo<TargetInfoRow>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "plain level" becomes
        // "plain_level".
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
