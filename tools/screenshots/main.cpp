// screenshots: plays the game in its window with the scripted player and writes the
// frames the README shows:
//   screenshots --out DIR [--assets DIR] [--seed N] [--size WxH]
//   DIR/stage.png   the second stage, a moment after it starts
//   DIR/scope.png   the same stage looking through the scope
//   DIR/bullet.png  the bullet camera flying to the stage's last target
//   DIR/reward.png  the reward view after the stage is cleared
//   DIR/camp.png    the camp visited after the second stage
//   DIR/camp-built.png  the same camp once the player has built its first structure
//   DIR/takes.png   the third stage, the avatar running to its second shooting position
//   DIR/take.png    the same stage once the avatar is there, the camera on its targets
//   DIR/pickup.png  the pickup view offering the first rifle whose progress fills
//   DIR/shop.png    the shop opened on the next level, a rifle's live model on show
//   DIR/poster.png  a challenge (the boss level) opening with the wanted poster
//   DIR/preview.png the same challenge in play, the target preview in its place
// Each shot is written once its moment comes; the run ends after the last one, or
// with 1 when a moment does not come within a few minutes of game time.
// It also reports the mean and worst frame time (drawing included) on the stages.
#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneChanger.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "meta/shop/ViewShop.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampStructure.h"
#include "platform/backend/HeadlessRunner.h"
#include "platform/backend/desktop/DesktopRunner.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Screen.h"
#include "platform/loop/Time.h"
#include "framework/components/CameraBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "stage/aim/BulletCamera.h"
#include "stage/aim/CentreRay.h"
#include "stage/aim/GameCamera.h"
#include "stage/targets/TargetBehaviour.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/WantedBehaviour.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeController.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Some structure of the loaded camp is built.
bool AnyBuilt() {
    for (const CampStructure* structure : GameObject::FindObjectsOfType<CampStructure>())
        if (structure->IsActive()) return true;
    return false;
}

const char* usage = "usage: screenshots --out DIR [--assets DIR] [--seed N] [--size WxH]";
constexpr double kGiveUpSeconds = 300.0;

// The scripted player's finger, also given as the mouse: the window reports a
// desktop player, whose game reads the mouse.
class FingerAsMouse final : public InputSource {
public:
    explicit FingerAsMouse(ScriptedInput& fingers) : fingers(fingers) {}
    void Collect(std::vector<InputEvent>& events) override {
        std::vector<InputEvent> read;
        fingers.Collect(read);
        for (const InputEvent& event : read) {
            events.push_back(event);
            if (event.fingerId != 0) continue;
            switch (event.kind) {
                case InputEventKind::TouchDown: events.push_back(Mouse(InputEventKind::MouseDown, event)); break;
                case InputEventKind::TouchMove: events.push_back(Mouse(InputEventKind::MouseMove, event)); break;
                case InputEventKind::TouchUp:
                case InputEventKind::TouchCancel: events.push_back(Mouse(InputEventKind::MouseUp, event)); break;
                default: break;
            }
        }
    }
    [[nodiscard]] bool HasMouse() const override { return true; }

private:
    static InputEvent Mouse(InputEventKind kind, const InputEvent& touch) {
        return {.kind = kind, .button = 0, .position = touch.position};
    }
    ScriptedInput& fingers;
};

// Whether the sniper camera's centre ray rests on a live target.
bool CrosshairOnTarget() {
    const GameCamera* rig = GameCamera::This.Get();
    CameraBehaviour* snipe = rig ? rig->m_snipecamera.Get() : nullptr;
    RaycastHit hit;
    if (!snipe || !CentreRay::Cast(*snipe, hit) || !hit.collider) return false;
    TargetBehaviour* target = hit.collider->GetComponentInParent<TargetBehaviour>();
    return target && target->IsLife();
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "screenshots: %s\n%s\n", message.c_str(), usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    WindowOptions window{.visible = true, .sound = false, .launchUrls = false};
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (argument == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &window.width, &window.height) != 2 || window.width < 64 ||
                window.height < 64)
                return Fail("--size needs WxH");
        } else {
            rest.push_back(argument);
        }
    }
    if (out.empty()) return Fail("--out is required");
    std::string error;
    auto options = HeadlessRunner::Parse(rest, error);
    if (!options) return Fail(error);
    // A fresh player: the first stage, no stored progress.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sniper-screenshots";
    std::filesystem::remove_all(data);
    if (options->dataFolder.empty()) options->dataFolder = data.string();
    setenv("SNIPER_PREFS_FILE", (std::filesystem::path(options->dataFolder) / "prefs.sqlite").c_str(), 1);
    std::filesystem::create_directories(out);

    DesktopRunner runner;
    if (!runner.Open(*options, argv[0], window, error)) {
        std::fprintf(stderr, "screenshots: %s\n", error.c_str());
        return 1;
    }
    ScriptedInput fingers;
    FingerAsMouse relay(fingers);
    runner.Input().Attach(relay);
    ScriptedPlayer player(fingers, options->seed);
    if (!runner.GameEngine().LoadFirstScene()) return 1;

    // The moments, in the order they come while the second stage is played.
    struct Moment {
        const char* file;
        std::function<bool()> shows;   // the moment is on screen
        double holdSeconds;            // for this long before the shot
        bool holdsPlayer;              // the player waits while it is taken
        std::function<void()> begin;   // run once when the moment is the next one awaited
    };
    const auto onSecondStage = [] {
        const StageBehaviour* stage = StageBehaviour::Get();
        return stage && GameBehaviour::GetStageNumber(false) == 2 && !SceneChanger::Current();
    };
    const Moment moments[] = {
        {"stage.png", [&] { return onSecondStage() && StageBehaviour::Get()->Since() >= 1.0f; }, 0.0, true, {}},
        {"scope.png", [&] { return onSecondStage() && InterfaceEventListener::IsScope() && CrosshairOnTarget(); }, 0.1, false, {}},
        {"bullet.png", [&] { return onSecondStage() && BulletCamera::GetBulletCamera(); }, 0.6, false, {}},
        {"reward.png", [] { return ViewRewardLegacy::Is(); }, 1.5, true, {}},
        {"camp.png", [] { return CampBehaviour::Is() && !SceneChanger::Current(); }, 2.0, true, {}},
        {"camp-built.png", [] { return CampBehaviour::Is() && AnyBuilt(); }, 1.0, true, {}},
        {"takes.png",
         [] {
             return StageBehaviour::Get() && GameBehaviour::GetStageNumber(false) == 3 && TakeController::IsTakeAction() &&
                    TakeController::Get()->nIndex == 2;
         },
         0.6, false, {}},
        {"take.png",
         [] {
             return StageBehaviour::Get() && GameBehaviour::GetStageNumber(false) == 3 && TakeController::Get() &&
                    TakeController::Get()->nIndex == 2 && !TakeController::IsTakeAction() && GameCamera::This &&
                    !GameCamera::This->IsAction(false);
         },
         0.3, true, {}},
        {"pickup.png", [] { return ViewRewardPickup::Is(); }, 2.0, true, {}},
        // Then the shop, opened by the player on the next level.
        {"shop.png", [] { return ViewShop::Is() && ViewShop::This->IsWeaponTab(); }, 1.0, true,
         [&] { player.VisitShops(true); }},
        // After the shop, straight into a challenge: the poster first, then play.
        {"poster.png",
         [] {
             return CGame::IsChellange() && !SceneChanger::Current() && WantedBehaviour::Is() &&
                    WantedBehaviour::This->gameObject().activeInHierarchy();
         },
         0.8, true,
         [&] {
             // The player closes the shop before going to the challenge.
             player.VisitShops(false);
             ViewShop::Close();
             ApplicationBehaviour::This->Game->ChallengeLoad(0);
         }},
        {"preview.png",
         [] {
             const PreviewBehaviour* preview = PreviewBehaviour::This.Get();
             return CGame::IsChellange() && !WantedBehaviour::Is() && preview && preview->gameObject().activeInHierarchy();
         },
         0.6, true, nullptr},
    };
    size_t next = 0;
    size_t begun = 0;   // moments whose begin step has run
    double since = -1.0;
    std::vector<double> stageFrames;
    using Clock = std::chrono::steady_clock;
    while (next < std::size(moments)) {
        if (Time::unscaledTimeAsDouble > kGiveUpSeconds) {
            Log::Error("screenshots: gave up waiting for %s, %s", moments[next].file, player.Describe().c_str());
            break;
        }
        const Moment& moment = moments[next];
        if (begun <= next) {
            begun = next + 1;
            if (moment.begin) moment.begin();
        }
        const bool shows = moment.shows();
        if (!shows) since = -1.0;
        else if (since < 0.0) since = Time::unscaledTimeAsDouble;
        if (shows && Time::unscaledTimeAsDouble - since >= moment.holdSeconds) {
            if (!runner.Screenshot(out + "/" + moment.file)) return 1;
            ++next;
            since = -1.0;
            continue;
        }
        if (!(shows && moment.holdsPlayer)) player.Think();
        const StageBehaviour* stage = StageBehaviour::Get();
        const bool reward = ViewRewardLegacy::Is();
        const auto start = Clock::now();
        runner.Frame();
        if (stage && !reward) stageFrames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!stageFrames.empty()) {
        double sum = 0.0;
        for (const double each : stageFrames) sum += each;
        const auto* drawer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        std::printf("screenshots: %zu stage frames at %dx%d on %s, mean %.2f ms, worst %.2f ms\n", stageFrames.size(),
                    Screen::width, Screen::height, drawer ? drawer : "?", sum / static_cast<double>(stageFrames.size()),
                    *std::max_element(stageFrames.begin(), stageFrames.end()));
    }
    runner.Input().Detach(relay);
    return next == std::size(moments) ? 0 : 1;
}
