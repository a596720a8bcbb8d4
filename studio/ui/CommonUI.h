#pragma once
// The studio library's shared UI canvas: the start-up logo cover, a modal backdrop,
// the caution, no-internet, rate-the-app and exit dialogs, and conversions between
// world, screen and canvas positions through a probe rectangle.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Camera;
class Canvas;
class CanvasScaler;
class CautionScreen;
class LogoScreen;
class RateAppScreen;
class RectTransform;

class CommonUI : public Behaviour {
public:
    static constexpr const char* adCautionHead = "Is there no advertising?";
    static constexpr const char* adCautionBody = "Sorry, Ad inventory is missing";
    static constexpr const char* forceUpdateHead = "New version available";
    static constexpr const char* forceUpdateBody = "Please, update app to new version";
    static constexpr const char* exitHead = "Quit {0}?";
    static constexpr const char* exitBody = "Would you like to quit the game?";

    // The single shared canvas; set by the first one created, never cleared.
    static inline Ref<CommonUI> Instance;
    // The cached main camera of the world-to-canvas conversion.
    static inline Ref<Camera> mainCamera;

    Ref<RectTransform> canvasPosReference;   // the probe the conversions move about
    Ref<GameObject> blind;
    Ref<LogoScreen> logoScreen;
    std::vector<Ref<GameObject>> preloadObjects;
    Ref<CautionScreen> cautionScreen;
    Ref<CautionScreen> internetCautionScreen;
    Ref<RateAppScreen> rateAppScreen;
    Ref<CautionScreen> exitScreen;
    bool useCameraSpace = false;

    // Sizes and the scaler of the shared canvas (zero or null without one).
    [[nodiscard]] static Vector2 RectSize();
    [[nodiscard]] static Vector2 Size();
    [[nodiscard]] static ::CanvasScaler* CanvasScaler();
    [[nodiscard]] static float CanvasHeight();

    static void ShowBlind();
    static void HideBlind();
    static void ShowCautionScreen(std::optional<std::string> head, std::optional<std::string> body);
    static void ShowAdCautionScreen();
    static void ShowForceUpdateScreen();
    static void OnClickForceUpdateOkButton();
    static void ShowRateAppScreen(std::function<void()> notNowAction = {});
    static void ShowExitScreen();
    static void OnClickExitOkButton();
    static void ShowInternetCautionScreen();

    [[nodiscard]] static Vector2 WorldToCanvasPos(Vector3 world);
    [[nodiscard]] static Vector3 CanvasToWorldPos(Vector2 canvasPosition);
    [[nodiscard]] static Vector3 GetScreenPosByCanvasPos(Vector2 canvasPosition);
    [[nodiscard]] static Vector2 GetStandardCanvasPos(RectTransform* rect);
    [[nodiscard]] static Vector2 GetCanvasPosByScreenPos(Vector2 screen);

    // True when one of the shared dialogs took the back key.
    bool OnClickBackButton();

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    Ref<::Canvas> canvas;
    Ref<::CanvasScaler> scaler;
    Ref<RectTransform> rect;
};
