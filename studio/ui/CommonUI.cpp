/*
 * Gives the rest of the program static access to one shared canvas. The first instance created
 * claims the Instance slot, and the static calls go through it, doing nothing or returning zero or
 * null when it or the needed reference is missing. Dialog calls forward to the dialog objects the
 * canvas refers to. Position conversions move one shared probe rectangle and read it back in the
 * other coordinate system, so each call overwrites the probe's last position.
 */
#include "studio/ui/CommonUI.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/loop/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "studio/services/PublishManager.h"
#include "studio/ui/CautionScreen.h"
#include "studio/ui/LogoScreen.h"
#include "studio/ui/RateAppScreen.h"

namespace {
// Both statics outlive any single canvas, so a registered reset empties them; a stale Instance
// would make the next canvas take itself for a duplicate.
const bool reset = RunReset::Register([] {
    CommonUI::Instance.Reset();
    CommonUI::mainCamera.Reset();
});

bool IsOpen(const Ref<CautionScreen>& screen) { return screen && screen->gameObject().activeInHierarchy(); }
}  // namespace

void CommonUI::OnCreated() {
    // A later canvas switches itself off and leaves the first in charge, before any of its own
    // references are looked up.
    if (Instance) {
        gameObject().SetActive(false);
        return;
    }
    Instance = this;
    canvas = GetComponent<::Canvas>();
    scaler = GetComponent<::CanvasScaler>();
    rect = dynamic_cast<RectTransform*>(&transform());
    if (logoScreen) logoScreen->gameObject().SetActive(true);
    // Preload objects are active only from here until OnBegin, which switches them off again.
    for (const Ref<GameObject>& preload : preloadObjects)
        if (preload) preload->SetActive(true);
    if (blind) blind->SetActive(false);
}

void CommonUI::OnBegin() {
    for (const Ref<GameObject>& preload : preloadObjects)
        if (preload) preload->SetActive(false);
}

Vector2 CommonUI::RectSize() {
    if (!Instance || !Instance->rect) return Vector2(0.0f);
    const Rect area = Instance->rect->rect();
    return Vector2(area.width, area.height);
}

// Gives the raw sizeDelta, where RectSize gives the size of the computed rectangle.
Vector2 CommonUI::Size() {
    if (!Instance || !Instance->rect) return Vector2(0.0f);
    return Instance->rect->sizeDelta;
}

::CanvasScaler* CommonUI::CanvasScaler() { return Instance ? Instance->scaler.Get() : nullptr; }

float CommonUI::CanvasHeight() {
    const ::CanvasScaler* scaling = CanvasScaler();
    if (!scaling || Screen::width == 0) return 0.0f;
    // Scales the reference width by the screen's aspect ratio: a reference width of 1080 on a 1440
    // by 2960 screen gives 1080 * 2960 / 1440 = 2220. The width test above prevents a division by
    // zero.
    return scaling->referenceResolution.x * static_cast<float>(Screen::height) / static_cast<float>(Screen::width);
}

void CommonUI::ShowBlind() {
    if (Instance && Instance->blind) Instance->blind->SetActive(true);
}

void CommonUI::HideBlind() {
    if (Instance && Instance->blind) Instance->blind->SetActive(false);
}

void CommonUI::ShowCautionScreen(std::optional<std::string> head, std::optional<std::string> body) {
    if (Instance && Instance->cautionScreen) Instance->cautionScreen->Show(std::move(head), std::move(body));
}

void CommonUI::ShowAdCautionScreen() {
    // When the network is unreachable the missing-ad message is not shown.
    if (Device::internetReachability() == NetworkReachability::NotReachable) return;
    ShowCautionScreen(std::string(adCautionHead), std::string(adCautionBody));
}

void CommonUI::ShowForceUpdateScreen() {
    if (Instance && Instance->cautionScreen)
        Instance->cautionScreen->Show(std::string(forceUpdateHead), std::string(forceUpdateBody),
                                      &CommonUI::OnClickForceUpdateOkButton);
}

void CommonUI::OnClickForceUpdateOkButton() {
    PublishManager::OpenProductPage();
    // The dialog closed itself before running this callback, so it is opened again here; pressing
    // OK never gets the user past it.
    ShowForceUpdateScreen();
}

void CommonUI::ShowRateAppScreen(std::function<void()> notNowAction) {
    if (Instance && Instance->rateAppScreen) Instance->rateAppScreen->Show(std::move(notNowAction));
}

void CommonUI::ShowExitScreen() {
    if (!Instance || !Instance->exitScreen) return;
    std::string head = exitHead;
    // Puts the product name in place of the three characters "{0}", so "Demo" gives "Quit Demo?".
    // The constant must keep that placeholder: without it find returns npos and replace throws.
    head.replace(head.find("{0}"), 3, Application::productName);
    Instance->exitScreen->Show(head, std::string(exitBody), &CommonUI::OnClickExitOkButton, {}, true);
}

void CommonUI::OnClickExitOkButton() { Application::Quit(); }

void CommonUI::ShowInternetCautionScreen() {
    if (Instance && Instance->internetCautionScreen) Instance->internetCautionScreen->Show(std::nullopt, std::nullopt);
}

// Takes the first open dialog in a fixed order, so one key press closes at most one. For the two
// caution dialogs back counts as OK and runs the OK callback, which means back on the forced
// update also opens the product page.
bool CommonUI::OnClickBackButton() {
    if (IsOpen(internetCautionScreen)) {
        internetCautionScreen->OnClickOkButton();
        return true;
    }
    if (IsOpen(cautionScreen)) {
        cautionScreen->OnClickOkButton();
        return true;
    }
    if (rateAppScreen && rateAppScreen->gameObject().activeInHierarchy()) {
        rateAppScreen->OnClickBackButton();
        return true;
    }
    return false;
}

Vector2 CommonUI::WorldToCanvasPos(Vector3 world) {
    if (!Instance || !Instance->canvasPosReference) return Vector2(0.0f);
    // The camera is looked up only while the cache is empty, then reused by later calls.
    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera) return Vector2(0.0f);
    RectTransform& probe = *Instance->canvasPosReference;
    // Placing the probe at the projected screen point lets its anchored position give the canvas
    // coordinates. This relies on screen points serving directly as probe positions.
    probe.SetPosition(mainCamera->WorldToScreenPoint(world));
    return probe.anchoredPosition();
}

Vector3 CommonUI::CanvasToWorldPos(Vector2 canvasPosition) {
    if (!Instance || !Instance->canvasPosReference) return Vector3(0.0f);
    RectTransform& probe = *Instance->canvasPosReference;
    // The reverse trip: set the anchored position, read back the world position.
    probe.SetAnchoredPosition(canvasPosition);
    return probe.position();
}

Vector3 CommonUI::GetScreenPosByCanvasPos(Vector2 canvasPosition) { return CanvasToWorldPos(canvasPosition); }

Vector2 CommonUI::GetStandardCanvasPos(RectTransform* target) {
    if (!Instance || !Instance->canvasPosReference || !Instance->rect || !target) return Vector2(0.0f);
    RectTransform& probe = *Instance->canvasPosReference;
    const ::Canvas* owner = target->GetComponentInParent<::Canvas>();
    Transform* frame = owner ? &owner->transform() : &Instance->rect.Get()->transform();
    // An anchored position is relative to the parent, so the probe moves under the target's own
    // canvas to be measured there. Without an owning canvas the shared one serves as the frame.
    probe.SetParent(frame, true);
    probe.SetPosition(target->position());
    const Vector2 anchored = probe.anchoredPosition();
    // The probe must return to the shared canvas, or the other conversions would measure against
    // the target's canvas.
    probe.SetParent(Instance->rect.Get(), true);
    return anchored;
}

Vector2 CommonUI::GetCanvasPosByScreenPos(Vector2 screen) {
    if (!Instance || !Instance->canvasPosReference) return Vector2(0.0f);
    RectTransform& probe = *Instance->canvasPosReference;
    const ::Canvas* shared = Instance->canvas.Get();
    if (Instance->useCameraSpace && shared && shared->worldCamera) {
        // With a camera-space canvas the pixel is projected onto the canvas plane, planeDistance
        // in front of its camera; otherwise the pixel coordinates serve directly as the position.
        probe.SetPosition(shared->worldCamera->ScreenToWorldPoint(Vector3(screen, shared->planeDistance)));
    } else {
        probe.SetPosition(Vector3(screen, 0.0f));
    }
    return probe.anchoredPosition();
}

REGISTER_COMPONENT(CommonUI, Behaviour, FIELD(CommonUI, canvasPosReference), FIELD(CommonUI, blind),
                   FIELD(CommonUI, logoScreen), FIELD(CommonUI, preloadObjects), FIELD(CommonUI, cautionScreen),
                   FIELD(CommonUI, internetCautionScreen), FIELD(CommonUI, rateAppScreen), FIELD(CommonUI, exitScreen),
                   FIELD(CommonUI, useCameraSpace));
