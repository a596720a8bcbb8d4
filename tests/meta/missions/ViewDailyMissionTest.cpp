/*
 * Drives the daily mission dialog in a running level by tapping its buttons, and checks what the
 * taps leave in the rows, the gold wallet and the stored missions. Set-up writes two complete
 * missions and an unfinished one to the prefs, and a test changes them before opening, because the
 * dialog takes its rows from there. Claiming a row pays its reward in flying coins, the third
 * claim unlocks the bonus, and a redraw replaces the view with a new one. The midnight countdown
 * is checked apart, as a plain function of the time of day.
 */
#include "meta/missions/ViewDailyMission.h"

#include "meta/economy/Gold.h"
#include "meta/missions/DailyMission.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "tests/framework/GameBoot.h"
#include "tests/meta/outcome/RewardTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class ViewDailyMissionTest : public InLevelTest {
protected:
    void SetUp() override {
        InLevelTest::SetUp();
        // The table has to be filled before a view opens, since captions and rewards are looked up
        // there by the kind stored in the slot.
        DailyMission::Initialize();
        Put(0, "TARGET_HIT", 30, 30);
        Put(1, "SHOOT", 12, 70);
        Put(2, "ROULETTE", 2, 2);
        PlayerPrefs::SetInt("DailyMission.Total", 0);
    }
    static void Put(int index, const std::string& kind, int value, int max) {
        PlayerPrefs::SetString(DailyMission::Key(index, "Type"), kind);
        PlayerPrefs::SetInt(DailyMission::Key(index, "Value"), value);
        PlayerPrefs::SetInt(DailyMission::Key(index, "Max"), max);
        PlayerPrefs::SetInt(DailyMission::Key(index, "Done"), 0);
    }
    // Opens the dialog and gives it two frames to set itself up. Opening again makes a new view,
    // so an earlier pointer must not be used after this.
    ViewDailyMission* Open() {
        ViewDailyMission::ON();
        game->RunFrames(2);
        return ViewDailyMission::This.Get();
    }
    // The name has to exist in the view, as the child found is used without a check.
    static GameObject& Part(ViewDailyMission& view, const std::string& name) { return *Child(view.gameObject(), name); }
    static void Tap(ViewDailyMission& view, const std::string& name) { Part(view, name).GetComponent<Button>()->Press(); }
    // Takes a path from the root of the view, not a bare name. A missing part also answers false,
    // so a wrong path would pass a check for something hidden.
    static bool Shown(ViewDailyMission& view, const std::string& path) {
        const ::Transform* part = view.transform().Find(path);
        return part && part->gameObject().activeSelf();
    }
};

TEST_F(ViewDailyMissionTest, RowsShowTheirMissionAndOnlyACompleteRowPaysOnce) {
    // Flag and badge are raised first, so that opening the dialog has something to clear.
    PlayerPrefs::SetInt("DailyMission.Alert", 1);
    InterfaceEventListener::DailyMissionAlert(true);
    ViewDailyMission* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetItems().size(), 3u);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Alert"), 0) << "opening clears the badge";
    EXPECT_FALSE(InterfaceEventListener::This->m_dailyMissionAlert->activeSelf());
    struct Row {
        const char* row;
        const char* caption;
        const char* info;
        const char* reward;
        bool ready;
    };
    const Row rows[] = {
        {"Panel/Mission1", "Kill 30 enemies.", "30/30", "+100", true},
        {"Panel/Mission2", "70 Gun shot.", "12/70", "+100", false},
        {"Panel/Mission3", "2 spin of roulette.", "2/2", "+200", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        const ::Transform* part = view->transform().Find(row.row);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->Find("Caption")->gameObject().GetComponent<::Text>()->text, row.caption);
        EXPECT_EQ(part->Find("Info")->gameObject().GetComponent<::Text>()->text, row.info);
        EXPECT_EQ(part->Find("Reward")->gameObject().GetComponent<::Text>()->text, row.reward);
        EXPECT_EQ(part->Find("Ready")->gameObject().activeSelf(), row.ready);
        EXPECT_EQ(part->Find("InProgress")->gameObject().activeSelf(), !row.ready);
    }
    const int start = Gold::Get();
    Tap(*view, "Mission2");   // 12 of 70: nothing
    Tap(*view, "Mission1");
    Tap(*view, "Mission1");   // claimed: nothing more
    EXPECT_TRUE(PaidCoinByCoin(*game, start, 100));
    // Coins of a second payment would need time to land; after another second the total would show
    // them.
    game->RunSeconds(1.0f);
    EXPECT_EQ(Gold::Get(), start + 100);
    EXPECT_TRUE(DailyMission::IsDone(0));
    EXPECT_FALSE(DailyMission::IsDone(1));
    EXPECT_TRUE(Shown(*view, "Panel/Mission1/Claimed"));
    // The count goes by claims and not by finished missions: the third mission is complete too,
    // but nobody has claimed it.
    EXPECT_EQ(Part(*view, "Count").GetComponent<::Text>()->text, "1/3");
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/Lock"));
}

TEST_F(ViewDailyMissionTest, TheBonusAfterTheThirdClaimPaysFiveHundredOnceForTheVideo) {
    // Completes the one open mission before the dialog is opened, so that all three rows can be
    // claimed.
    Put(1, "SHOOT", 70, 70);
    ViewDailyMission* view = Open();
    for (const char* row : {"Mission1", "Mission2", "Mission3"}) Tap(*view, row);
    EXPECT_TRUE(view->IsAllComplete());
    EXPECT_FALSE(Shown(*view, "Panel/Bonus/Lock"));
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/BonusReady"));
    // Lets the 100 + 100 + 200 = 400 gold of the claims land first. Measured earlier, the start
    // balance would mix them with the 500 of the bonus.
    game->RunSeconds(2.0f);
    const int start = Gold::Get();
    EXPECT_FLOAT_EQ(view->m_text1->anchoredPosition().x, -142.0f);
    Tap(*view, "BonusReady");
    Tap(*view, "BonusReady");   // off after the first tap
    EXPECT_TRUE(PaidCoinByCoin(*game, start, 500));
    game->RunSeconds(1.0f);
    EXPECT_EQ(Gold::Get(), start + 500);
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Total"), 1);
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/Collected"));
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/Extra"));
    // Collecting moves the first text 180 to the left, from -142 to -322.
    EXPECT_FLOAT_EQ(view->m_text1->anchoredPosition().x, -322.0f);
    EXPECT_FLOAT_EQ(view->m_text2->anchoredPosition().x, 96.0f);
    // Opened again: collected at once.
    ViewDailyMission::OFF();
    // The old view is gone after OFF, so the pointer is replaced. The new view learns from the
    // stored total of 1 that the bonus was taken.
    view = Open();
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/Collected"));
    EXPECT_FALSE(Shown(*view, "Panel/Bonus/Lock"));
    EXPECT_FLOAT_EQ(view->m_text1->anchoredPosition().x, -322.0f);
}

TEST_F(ViewDailyMissionTest, TheRedrawVideoReopensTheViewWithThreeNewMissionsAtZero) {
    // Marks the bonus as taken, so the redraw can be seen to set the mark back to 0 and lock the
    // bonus again.
    PlayerPrefs::SetInt("DailyMission.Total", 1);
    ViewDailyMission* view = Open();
    Tap(*view, "Reset");
    // The view is replaced some frames after the tap, and This may be empty in between, so the
    // wait asks for a view that is there and is not the old one. The old pointer is only compared,
    // never followed.
    ASSERT_TRUE(game->RunUntil([&] { return ViewDailyMission::This.Get() && ViewDailyMission::This.Get() != view; }, 400));
    view = ViewDailyMission::This.Get();
    game->RunFrames(2);
    std::set<std::string> kinds;
    for (int i = 0; i < 3; ++i) {
        kinds.insert(DailyMission::GetType(i));
        EXPECT_EQ(DailyMission::GetValue(i), 0);
    }
    EXPECT_EQ(kinds.size(), 3u);
    // The redraw also leaves out the kinds of the set it replaces.
    for (const char* old : {"TARGET_HIT", "SHOOT", "ROULETTE"}) EXPECT_EQ(kinds.count(old), 0u) << old;
    EXPECT_EQ(PlayerPrefs::GetInt("DailyMission.Total"), 0);
    EXPECT_TRUE(Shown(*view, "Panel/Bonus/Lock"));
    EXPECT_EQ(Part(*view, "Count").GetComponent<::Text>()->text, "0/3");
}

TEST_F(ViewDailyMissionTest, TheCountdownShowsTheTimeLeftUntilMidnight) {
    struct Row {
        int hour, minute, second;
        const char* text;
    };
    // The time left is 24:00:00 minus the time of day: 18:30:15 leaves 05:29:45. At exactly
    // midnight a whole day is left, so the text is 24:00:00 and not 00:00:00.
    const Row rows[] = {{18, 30, 15, "05:29:45"}, {23, 59, 59, "00:00:01"}, {0, 0, 0, "24:00:00"}, {0, 0, 1, "23:59:59"}};
    for (const Row& row : rows) EXPECT_EQ(DailyMissionTimeCount::Left(row.hour, row.minute, row.second), row.text);
}

}  // namespace
