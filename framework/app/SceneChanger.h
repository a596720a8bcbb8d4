#pragma once
// Scene changes behind a still picture of the screen: a full-screen capture is put
// on the main UI canvas, the screen is copied into it, and only then the load (or
// the caller's own work) starts. The caller ends the change with OFF; the picture
// then fades out and removes itself, and its capture is freed with it. One change
// runs at a time (a new one may start while the last picture fades). Headless the
// capture keeps no pixels (the screen shows nothing there).

#include "framework/app/SceneLevel.h"
#include "framework/components/RectTransformBehaviour.h"
#include "framework/messages/tagCallback.h"

#include <memory>
#include <string>

class RawImage;
class Texture2D;
class SceneChangerBehaviour;

class SceneChanger {
public:
    // The running change, or none.
    static inline Ref<SceneChangerBehaviour> scenechanger;

    // Starts a change that loads the scene, then calls func; dropped while a change runs.
    static void ON(SceneLevel nSceneIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static void ON(int nSceneIndex, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    static void ON(const std::string& sceneName, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // Starts a change that loads nothing and calls func once the screen is captured.
    static void ON(const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    // Ends the running change: its picture starts to fade, and a new change may start.
    static void OFF();
    static void funcOFF(Var wParam, Var lParam);
    [[nodiscard]] static SceneChangerBehaviour* Current() { return scenechanger.Get(); }

private:
    static SceneChangerBehaviour* Begin();
};

class SceneChangerBehaviour : public RectTransformBehaviour {
public:
    SceneLevel nSceneLevel = static_cast<SceneLevel>(-1);
    std::string sceneName;
    std::shared_ptr<tagCallback> callback;
    Ref<RawImage> m_image;

    void OnCreated() override;
    virtual void Refresh() {}
    virtual void OnStartup();
    void Set(SceneLevel level, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    void Set(const std::string& name, const Callback& func = nullptr, Var wParam = {}, Var lParam = {});
    void OFF() { Enable(true); }
    // Changes the enabled state only when it differs.
    void Enable(bool enable = true);
    [[nodiscard]] RawImage* Image() const { return m_image.Get(); }

protected:
    void Tick() override;
    // Captures the screen in the first GUI pass, then starts the change.
    void OnDebugGui() override;
    void OnDestroyed() override;

private:
    void KeepCallback(const Callback& func, Var wParam, Var lParam);
    Ref<Texture2D> capture;   // the picture of the screen, made in the first GUI pass
};

// The scene change whose picture fades out along the framework's easing curve.
class CaptureSceneChanger : public SceneChangerBehaviour {
public:
    float fStart = 1.0f;
    float fEnd = 0.0f;
    float fLerp = 0.0f;
    float fSpeed = 3.0f;
    float fPow = 2.0f;
    void Refresh() override;
};

// An unused component with empty steps.
class ScreenFadeBehaviour : public Behaviour {};
