/*
 * Carries a scene change across several frames. An ON call places the picture object and stores
 * the target and the completion in it; the first GUI pass then captures the screen, disables the
 * component and starts the load or the bare callback. While disabled the component does not tick,
 * so the picture stands still until OFF enables it and the fade begins. The static reference is
 * set from Begin to OFF and is what makes a second ON in between do nothing.
 */
#include "framework/app/SceneChanger.h"

#include "framework/data/LibraryBase.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/ScreenInterface.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>

namespace {
const bool reset = RunReset::Register([] { SceneChanger::scenechanger.Reset(); });
}

SceneChangerBehaviour* SceneChanger::Begin() {
    // Null makes the ON overloads drop the request whole: the callback given with it is never
    // called.
    if (scenechanger) return nullptr;
    Transform* made = MainUI::Create("CaptureSceneChanger", MainUI::Fore());
    if (!made) {
        Log::Warning("SceneChanger: the capture template [CaptureSceneChanger] could not be placed; no change starts");
        return nullptr;
    }
    // When the component is missing the reference stays empty, so a later ON can try again.
    scenechanger = made->GetComponent<SceneChangerBehaviour>();
    if (!scenechanger) {
        // Not a change: its picture must not stay over the screen.
        Log::Warning("SceneChanger: [CaptureSceneChanger] has no scene change component; no change starts");
        LibraryBase::Destroy(&made->gameObject());
    }
    return scenechanger.Get();
}

void SceneChanger::ON(SceneLevel nSceneIndex, const Callback& func, Var wParam, Var lParam) {
    if (SceneChangerBehaviour* change = Begin()) change->Set(nSceneIndex, func, wParam, lParam);
}

void SceneChanger::ON(int nSceneIndex, const Callback& func, Var wParam, Var lParam) {
    ON(static_cast<SceneLevel>(nSceneIndex), func, wParam, lParam);
}

void SceneChanger::ON(const std::string& sceneName, const Callback& func, Var wParam, Var lParam) {
    if (SceneChangerBehaviour* change = Begin()) change->Set(sceneName, func, wParam, lParam);
}

void SceneChanger::ON(const Callback& func, Var wParam, Var lParam) {
    // Level -1 with an empty scene name is the mark for nothing to load; OnStartup then only calls
    // the completion.
    if (SceneChangerBehaviour* change = Begin()) change->Set(static_cast<SceneLevel>(-1), func, wParam, lParam);
}

void SceneChanger::OFF() {
    if (!scenechanger) return;
    // Enabling comes first because it goes through the reference. Once that is cleared, the fading
    // object finishes by itself and Begin accepts the next change.
    scenechanger->OFF();
    scenechanger.Reset();
}

void SceneChanger::funcOFF(Var, Var) { OFF(); }

void SceneChangerBehaviour::OnCreated() {
    RectTransformBehaviour::OnCreated();
    // The template needs a RawImage at or below this object: without one the GUI pass returns
    // early and the change never starts.
    m_image = GetComponentInChildren<RawImage>();
}

void SceneChangerBehaviour::OnDestroyed() {
    // The picture is this change's alone: it goes with it rather than at the next
    // release of unused resources, so pictures of past changes never pile up.
    if (capture) Object::DestroyImmediate(capture.Get());
}

void SceneChangerBehaviour::KeepCallback(const Callback& func, Var wParam, Var lParam) {
    // Without a function nothing is stored, and the two parameters are dropped with it.
    if (!func.IsSet()) return;
    if (!callback) callback = std::make_shared<tagCallback>();
    callback->Set(func, wParam, lParam);
}

void SceneChangerBehaviour::Set(SceneLevel level, const Callback& func, Var wParam, Var lParam) {
    // The two Set overloads each clear the other's target, since OnStartup tries the level before
    // the name.
    sceneName.clear();
    nSceneLevel = level;
    KeepCallback(func, wParam, lParam);
}

void SceneChangerBehaviour::Set(const std::string& name, const Callback& func, Var wParam, Var lParam) {
    sceneName = name;
    nSceneLevel = static_cast<SceneLevel>(-1);
    KeepCallback(func, wParam, lParam);
}

void SceneChangerBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void SceneChangerBehaviour::OnDebugGui() {
    RawImage* image = m_image.Get();
    // The texture doubles as the mark that the capture is done, so later GUI passes, those during
    // the fade included, do not capture or start again.
    if (!image || image->texture) return;
    if (RectTransform* rect = Transform()) rect->sizeDelta = Vector2(ScreenInterface::Width(), ScreenInterface::Height());
    std::unique_ptr<Texture2D> picture = Texture2D::CaptureScreen();
    picture->Apply();
    // The resource store takes over the texture; this component keeps a reference and destroys the
    // texture itself in OnDestroyed.
    capture = Engine::Current().Resources().Adopt(std::move(picture));
    image->texture = capture;
    image->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Disabled before the change starts: a completion that ends the change at once
    // (OFF enables the component again) must not be undone afterwards.
    Enable(false);
    OnStartup();
}

void SceneChangerBehaviour::OnStartup() {
    const int level = static_cast<int>(nSceneLevel);
    const bool hasCompletion = callback && callback->Is();
    if (level != -1 || !sceneName.empty()) {
        // With a scene to load, the completion is handed to LoadScene together with its
        // parameters, or an empty Callback when none was stored.
        const Callback func = hasCompletion ? callback->func : Callback();
        const Var wParam = hasCompletion ? callback->wParam : Var();
        const Var lParam = hasCompletion ? callback->lParam : Var();
        if (level >= 0) LibraryBase::LoadScene(level, func, wParam, lParam);
        else if (!sceneName.empty()) LibraryBase::LoadScene(sceneName, func, wParam, lParam);
        return;
    }
    // Runs inside the GUI pass, so the completion may call OFF before this returns.
    if (hasCompletion) callback->Call();
}

void SceneChangerBehaviour::Tick() {
    // The component is enabled before the capture too; without a texture there is nothing to fade
    // yet.
    if (m_image && m_image->texture) Refresh();
}

void CaptureSceneChanger::Refresh() {
    RawImage* image = m_image.Get();
    if (!image) return;
    fLerp += Time::deltaTime * fSpeed;
    // With the default values, fLerp 0.5 gives 0.25 after the power and a sine of about 0.38, so
    // alpha is about 0.62: the fade starts slowly. At speed 3 it lasts about a third of a second.
    const float eased = std::clamp(std::sin(std::pow(fLerp, fPow) * Mathf::PI / 2.0f), 0.0f, 1.0f);
    image->color.a = fStart + (fEnd - fStart) * eased;
    if (fLerp >= 1.0f) {
        // The last step can overshoot 1, where the sine falls again, so the end value is set
        // outright.
        image->color.a = fEnd;
        LibraryBase::Destroy(&gameObject());
    }
}

REGISTER_COMPONENT(SceneChangerBehaviour, RectTransformBehaviour);
REGISTER_COMPONENT(CaptureSceneChanger, SceneChangerBehaviour, FIELD(CaptureSceneChanger, fStart),
                   FIELD(CaptureSceneChanger, fEnd), FIELD(CaptureSceneChanger, fSpeed), FIELD(CaptureSceneChanger, fPow));
REGISTER_COMPONENT(ScreenFadeBehaviour, Behaviour);
