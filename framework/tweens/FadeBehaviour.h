#pragma once
// Fades a UI element's graphic in to its resting alpha or out to transparent on
// scaled frame time, optionally destroying the object when a fade-out ends. With
// AutoStart the element fades in from transparent on its first frame. Enabled while
// a fade runs (the action is IN or OUT).

#include "framework/data/tagState.h"
#include "framework/messages/tagCallback.h"
#include "framework/tweens/GraphicBehaviour.h"

#include <memory>

enum class ACTION { NOTHING = 0, IN = 1, OUT = 2, END = 3 };

class FadeBehaviour : public GraphicBehaviour {
public:
    bool AutoStart = true;       // fades in on the first frame; false: starts disabled
    float defaultAlpha = 0.0f;   // the resting alpha, recorded at creation
    bool isInitialize = false;   // defaultAlpha has been recorded
    std::shared_ptr<tagAi> ai = std::make_shared<tagAi>();   // its Action is the current fade
    float fStart = 0.0f;         // fractions of defaultAlpha
    float fEnd = 0.0f;
    float fLerp = 0.0f;
    float fSpeed = 1.0f;         // progress per second
    float fPow = 2.0f;
    float delay = 0.0f;          // scaled seconds to wait before the fade advances
    tagCallback callback;
    bool allowDestroy = false;   // destroy the object when a fade-out ends

    void OnCreated() override;

    // Fades to the resting alpha. A transit of 0 sets it at once and changes nothing
    // else; a positive one (seconds) sets the speed, a negative one keeps it.
    void In(float transit = -1.0f);
    // Fades to transparent; a positive pow replaces the power, allowDestroy is stored.
    void Out(float transit = -1.0f, float pow = -1.0f, bool allowDestroy = false);
    void Out(float transit, bool allowDestroy) { Out(transit, -1.0f, allowDestroy); }
    void Initialize();

    [[nodiscard]] bool IsAction() const { return GetAction() != ACTION::NOTHING; }
    [[nodiscard]] ACTION GetAction() const { return GetAction(ai); }
    [[nodiscard]] static ACTION GetAction(const std::shared_ptr<tagAi>& ai);
    void SetAction(ACTION nAction) { SetAction(ai, nAction); }
    static void SetAction(const std::shared_ptr<tagAi>& ai, ACTION nAction);
    [[nodiscard]] const std::shared_ptr<tagAi>& Ai() const { return ai; }
    // Ignored for an empty func.
    void SetCallback(const Callback& func, Var wParam = {}, Var lParam = {});
    void Enable(bool enable = true);

protected:
    void OnBegin() override;
    void Tick() override;

private:
    void Start(float end, float transit, ACTION action);
};
