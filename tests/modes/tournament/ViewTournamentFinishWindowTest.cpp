// The result view's podium and the leaderboard as the window draws them: the
// podium's camera draws its stands, models and labels into the picture the view
// shows, and the leaderboard's rows show with the player's own highlighted.
// With SNIPER_SHOT_DIR set, the two frames are also written there as
// tournament-finish.png and tournament-leaderboard.png.

#include "framework/components/UserInterface.h"
#include "modes/tournament/TournamentLeaderBoardItem.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "modes/tournament/ViewTournamentLeaderBoard.h"
#include "platform/loop/Screen.h"
#include "platform/render/PngFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/StageBehaviour.h"
#include "tests/modes/tournament/TournamentResultTest.h"
#include "tests/platform/backend/WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

class ViewTournamentFinishWindowTest : public WindowTest {
protected:
    // The share of the pixels of `area` whose RGB passes `test`.
    static float Share(const std::vector<uint8_t>& rgba, Rect area, const std::function<bool(int, int, int)>& test) {
        long hits = 0, all = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                if (x < 0 || y < 0 || x >= Screen::width || y >= Screen::height) continue;
                const std::vector<int> rgb = RgbAt(rgba, Vector2(static_cast<float>(x), static_cast<float>(y)));
                hits += test(rgb[0], rgb[1], rgb[2]) ? 1 : 0;
                ++all;
            }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
    static void Keep(const std::vector<uint8_t>& rgba, const std::string& name) {
        const char* folder = std::getenv("SNIPER_SHOT_DIR");
        if (!folder) return;
        EXPECT_TRUE(PngFile::Write(std::string(folder) + "/" + name, Screen::width, Screen::height, rgba));
    }
};

TEST_F(ViewTournamentFinishWindowTest, ThePodiumDrawsIntoTheViewAndTheLeaderboardShowsThePlayersRow) {
    ASSERT_TRUE(RunUntil(
        [] {
            const StageBehaviour* stage = StageBehaviour::Get();
            return stage && stage->Since() > 1.0f && UserInterface::Is();
        },
        900))
        << "the first stage did not come up";
    MakeTournamentResults({{7}, {5, true}, {3}, {1}});
    ViewTournamentFinish::ON();
    RunFrames(40);
    ASSERT_TRUE(ViewTournamentFinish::Is());
    const ::Transform* podium = ViewTournamentFinish::This->transform().Find("Podium");
    ASSERT_NE(podium, nullptr);
    const Rect picture = ScreenRectOf(podium->gameObject());
    ASSERT_GT(picture.width, 50.0f);
    const std::vector<uint8_t> finish = Frame();
    Keep(finish, "tournament-finish.png");
    // The camera's background fills most of the picture; the stands and the labels'
    // white names stand on it. Without the podium's drawing the picture is black.
    EXPECT_GT(Share(finish, picture, [](int r, int g, int b) { return b > 40 && b > r + 20 && g < 80; }), 0.3f);
    EXPECT_GT(Share(finish, picture, [](int r, int g, int b) { return r > 170 && g > 110 && b < 90; }), 0.01f)
        << "the gold stand";
    EXPECT_GT(Share(finish, picture, [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; }), 0.0005f)
        << "the names over the places";

    ViewTournamentLeaderBoard::ON();
    ViewTournamentFinish::Hide();
    RunFrames(150);   // past the player's slide
    ASSERT_TRUE(ViewTournamentLeaderBoard::This);
    TournamentLeaderBoardItem* me = ViewTournamentLeaderBoard::This->Player();
    ASSERT_NE(me, nullptr);
    const Rect row = ScreenRectOf(me->gameObject());
    ASSERT_GT(row.width, 50.0f);
    const std::vector<uint8_t> board = Frame();
    Keep(board, "tournament-leaderboard.png");
    EXPECT_GT(Share(board, row, [](int r, int g, int b) { return r > 200 && g > 170 && b < 90; }), 0.4f)
        << "the player's row shows in its highlight";
}

}  // namespace
