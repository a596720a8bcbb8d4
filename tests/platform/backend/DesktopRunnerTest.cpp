#include "platform/backend/desktop/DesktopRunner.h"

#include "framework/components/UserInterface.h"
#include "framework/ui/ViewConfig.h"
#include "modes/camp/CampBehaviour.h"
#include "platform/backend/desktop/AdOverlay.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/StageBehaviour.h"
#include "tests/platform/backend/WindowTestSupport.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <set>

namespace {

// The game in a small window on its own content, with a fresh player.
class DesktopRunnerTest : public WindowTest {
protected:
    // A press or release of the left button at a screen pixel, through SDL's queue.
    void Mouse(Vector2 pixel, bool down) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(runner.Window(), &windowWidth, &windowHeight);
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(runner.Window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<int>(pixel.x * static_cast<float>(windowWidth) / static_cast<float>(Screen::width));
        event.button.y = static_cast<int>((static_cast<float>(Screen::height) - pixel.y) *
                                          static_cast<float>(windowHeight) / static_cast<float>(Screen::height));
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static size_t DistinctColours(const std::vector<uint8_t>& rgba) {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7)
            colours.insert(static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
        return colours.size();
    }
    // The share of the pixels of `area` (clipped to the screen) that differ clearly
    // between two frames.
    static float ChangedShare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, Rect area) {
        const int x0 = std::max(0, static_cast<int>(area.xMin())), y0 = std::max(0, static_cast<int>(area.yMin()));
        const int x1 = std::min(Screen::width, static_cast<int>(area.xMax()));
        const int y1 = std::min(Screen::height, static_cast<int>(area.yMax()));
        long changed = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(Screen::width) + x) * 4;
                int difference = 0;
                for (int c = 0; c < 3; ++c) difference += std::abs(a[at + c] - b[at + c]);
                changed += difference > 24 ? 1 : 0;
                ++all;
            }
        return all ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
    }
};

TEST_F(DesktopRunnerTest, ThePlayerPressesOnTheShootStartAndLooksThroughTheScope) {
    EXPECT_EQ(Application::platform, RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Screen::width, width);
    EXPECT_EQ(Screen::height, height);
    ASSERT_TRUE(RunUntil(
        [] {
            const StageBehaviour* stage = StageBehaviour::Get();
            const GameObject* start = GameObject::Find("ShootStart");
            return stage && stage->Since() > 1.5f && start && start->activeInHierarchy() && UserInterface::Is();
        },
        900))
        << "the first stage did not come up";
    ASSERT_FALSE(InterfaceEventListener::IsScope());
    const std::vector<uint8_t> unscoped = Frame();
    ASSERT_EQ(unscoped.size(), static_cast<size_t>(width) * height * 4);
    EXPECT_GE(DistinctColours(unscoped), 6u) << "the stage's frame is nearly blank";

    // A point where the shoot-start element is in front (the crosshair and the
    // buttons lie over parts of it).
    GameObject* shootStart = GameObject::Find("ShootStart");
    const Rect area = ScreenRectOf(*shootStart);
    std::optional<Vector2> point;
    for (int row = 1; row < 8 && !point; ++row)
        for (int column = 1; column < 8 && !point; ++column) {
            const Vector2 candidate(area.x + area.width * static_cast<float>(column) / 8.0f,
                                    area.y + area.height * static_cast<float>(row) / 8.0f);
            const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(candidate);
            if (!hits.empty() && hits.front().gameObject.Get() == shootStart) point = candidate;
        }
    ASSERT_TRUE(point) << "the shoot-start element is covered everywhere";
    Mouse(*point, true);
    runner.Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(RunUntil([] { return InterfaceEventListener::IsScope(); }, 60)) << "the press did not open the scope";
    RunFrames(30);
    GameObject* scope = InterfaceEventListener::GetScope();
    ASSERT_TRUE(scope && scope->activeInHierarchy());
    const std::vector<uint8_t> scoped = Frame();
    EXPECT_GE(DistinctColours(scoped), 3u);
    // The overlay covers its area with the scope's frame, and the zoomed view inside
    // it is another picture than the open one.
    EXPECT_GT(ChangedShare(unscoped, scoped, ScreenRectOf(*scope)), 0.3f);
    Mouse(*point, false);
    RunFrames(2);
}

TEST_F(DesktopRunnerTest, TheMouseOnSettingsAndCampOpensTheirViewsNotTheScope) {
    ASSERT_TRUE(RunUntil(
        [] {
            const StageBehaviour* stage = StageBehaviour::Get();
            return stage && stage->Since() > 1.5f && UserInterface::Is();
        },
        900))
        << "the first stage did not come up";
    // The first level holds them back; a later level shows them where they are.
    InterfaceEventListener::Config(true);
    InterfaceEventListener::Camp(true);
    RunFrames(2);
    const auto click = [&](GameObject& button) {
        const std::optional<Vector2> point = ScriptedPlayer::ScreenPointOf(button);
        ASSERT_TRUE(point.has_value());
        ASSERT_TRUE(ScriptedPlayer::InFront(button, *point)) << button.name << " is covered";
        const Vector2 middle = *point;
        Mouse(middle, true);
        RunFrames(2);
        Mouse(middle, false);
        RunFrames(2);
    };

    const std::vector<uint8_t> before = Frame();
    click(*InterfaceEventListener::This->m_config);
    EXPECT_FALSE(InterfaceEventListener::IsScope()) << "the press on the settings button raised the scope";
    ViewConfig* settings = GameObject::FindObjectOfType<ViewConfig>();
    ASSERT_NE(settings, nullptr) << "the settings view did not open";
    RunFrames(2);
    EXPECT_GT(ChangedShare(before, Frame(), ScreenRectOf(settings->gameObject())), 0.3f) << "the view is not seen";
    settings->Release();
    ASSERT_TRUE(RunUntil([] { return !GameObject::FindObjectOfType<ViewConfig>() && UserInterface::Is(); }, 120));

    click(*InterfaceEventListener::This->m_camp);
    EXPECT_FALSE(InterfaceEventListener::IsScope()) << "the press on the camp button raised the scope";
    ASSERT_TRUE(RunUntil([] { return CampBehaviour::Is(); }, 600)) << "the camp did not open";
    EXPECT_FALSE(InterfaceEventListener::IsScope());
}

TEST_F(DesktopRunnerTest, EscapeIsTheBackKey) {
    RunFrames(2);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(runner.Window());
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    runner.Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(DesktopRunnerTest, AnAdCoversTheGameUntilItsCloseButtonSkipsIt) {
    PublisherSdk::Settings().rewardedSeconds = 30.0f;
    ASSERT_TRUE(RunUntil([] { return PublisherSdk::IsRewardedVideoAvailable(); }, 300));
    const std::vector<uint8_t> before = Frame();
    ASSERT_TRUE(PublisherSdk::ShowRewardedVideo("DesktopTest"));
    RunFrames(3);
    ASSERT_TRUE(AdOverlay::IsShown());
    const std::vector<uint8_t> covered = Frame();
    EXPECT_GT(ChangedShare(before, covered, {0, 0, static_cast<float>(width), static_cast<float>(height)}), 0.5f);
    const Rect close = AdOverlay::CloseButton(width, height);

    // A press beside the button reaches neither the game nor the button.
    Mouse({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.2f}, true);
    runner.Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Mouse({static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.2f}, false);
    RunFrames(2);
    EXPECT_TRUE(AdOverlay::IsShown());

    Mouse(close.center(), true);
    Mouse(close.center(), false);
    ASSERT_TRUE(RunUntil([] { return !PublisherSdk::IsShowingAd(); }, 30));
    const std::vector<std::string>& calls = PublisherSdk::Calls();
    EXPECT_THAT(calls, testing::Contains("EndAd(skipped)"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::HasSubstr("RewardedVideoRewarded"))));
}

}  // namespace
