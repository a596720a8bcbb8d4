/*
 * Gives the level-end tests their questions to a running game: what the SDK was asked, how the
 * gold rises, and where an object is and whether it is in front.
 */
#include "tests/meta/outcome/RewardTestSupport.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Gold.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TestEngine.h"
#include "tools/autoplay/ScriptedPlayer.h"

#include <algorithm>

bool SdkCalled(const std::string& start) {
    const auto& calls = PublisherSdk::Calls();
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(start, 0) == 0; });
}

bool PaidCoinByCoin(TestEngine& game, int start, int paid) {
    bool between = false;
    const bool done = game.RunUntil(
        [&] {
            const int gold = Gold::Get();
            // Gold is sampled as frames pass. From 100 with 50 paid, a reading of 101 to 149 sets
            // the flag and 150 ends the run; a jump straight to 150 ends it with the flag unset,
            // so the result is false.
            if (gold > start && gold < start + paid) between = true;
            return gold >= start + paid;
        },
        400);
    return done && between;
}

GameObject* Child(GameObject& root, const std::string& name) {
    for (Transform* each : root.GetComponentsInChildren<Transform>(true))
        if (each->gameObject().name == name) return &each->gameObject();
    return nullptr;
}

// An element without a screen point gives -1, which lies off the screen.
Vector2 ScreenPointOf(GameObject& element) { return ScriptedPlayer::ScreenPointOf(element).value_or(Vector2(-1.0f)); }

bool InFront(GameObject& button) { return ScriptedPlayer::InFront(button, ScreenPointOf(button)); }
