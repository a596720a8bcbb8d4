// The tournament's countdown: its text counts whole seconds and sixtieths of the
// current second, and running out opens the result view once.

#include "modes/tournament/TournamentTimer.h"

#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/ui/Text.h"
#include "tests/modes/tournament/TournamentTestBoot.h"

#include <gtest/gtest.h>

namespace {

TEST(TournamentTimer, TextShowsSecondsAndSixtiethsOfTheCurrentSecond) {
    struct Row {
        float seconds;
        const char* text;
    };
    // The part after the colon is the fraction of the second times sixty, cut and not rounded:
    // 10.25 gives 0.25 * 60 = 15, 0.016 gives 0.96 and so 00, and 0.017 gives 1.02 and so 01. Time
    // below zero reads as zero.
    const Row rows[] = {
        {60.0f, "60:00"}, {59.5f, "59:30"}, {10.25f, "10:15"}, {1.0f, "01:00"},
        {0.999f, "00:59"}, {0.016f, "00:00"}, {0.017f, "00:01"}, {0.0f, "00:00"}, {-1.0f, "00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(TournamentTimer::Format(row.seconds), row.text);
    }
}

class TournamentTimerTest : public TournamentSceneTest {};

TEST_F(TournamentTimerTest, RunsFromSixtySecondsWithPlayAndOpensTheResultViewOnceAtZero) {
    BootIntoTournament();
    RunUntilPlaying();
    TournamentTimer* timer = TournamentTimer::This.Get();
    ASSERT_NE(timer, nullptr) << "the countdown sits in the tournament panel shown with play";
    EXPECT_GT(timer->Seconds(), 59.0f);
    game->RunSeconds(30.0f);
    EXPECT_NEAR(timer->Seconds(), 30.0f, 1.0f);
    EXPECT_FALSE(ViewTournamentFinish::Is());
    // About 30 seconds are left here; 60 * 40 frames cover 40 seconds at sixty frames a second, so
    // the wait has room to spare.
    ASSERT_TRUE(game->RunUntil([timer] { return timer->Seconds() <= 0.0f; }, 60 * 40));
    EXPECT_TRUE(ViewTournamentFinish::Is());
    const Text* text = timer->GetComponentInChildren<Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "00:00");
    // The timer still stands at zero after the view is closed, so a check made anew on each frame
    // would open it again within these ten frames.
    ViewTournamentFinish::OFF();
    game->RunFrames(10);
    EXPECT_FALSE(ViewTournamentFinish::Is()) << "a countdown at zero does not open the view again";
}

}  // namespace
