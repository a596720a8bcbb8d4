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

Vector2 ScreenPointOf(GameObject& element) {
    Vector3 corners[4];
    dynamic_cast<RectTransform&>(element.transform()).GetWorldCorners(corners);
    return LibraryBase::CanvasToScreenPoint(MainUI::Canvas(), (corners[0] + corners[2]) * 0.5f);
}

bool InFront(GameObject& button) {
    const std::vector<UiRaycastHit> hits = EventSystem::RaycastAll(ScreenPointOf(button));
    // Among the main canvas's graphics, that is; the HUD's canvas is a separate matter.
    const auto first = std::find_if(hits.begin(), hits.end(), [](const UiRaycastHit& hit) {
        return hit.canvas.Get() == MainUI::Canvas()->GetComponent<Canvas>();
    });
    if (first == hits.end()) return false;
    const GameObject* front = first->gameObject.Get();
    return front == &button || (front && front->transform().parent() == &button.transform());
}
