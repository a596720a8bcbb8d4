#pragma once
// The roulette reward (template "RouletteReward" on the main UI canvas): a prize wheel
// with one free spin every 300 s ("Roulette.Time" holds the last one) and more for the
// rewarded video "Extra_Spin". A spin turns the wheel from a random angle and eases it
// to a stop over 2 s; the slice under the pointer pays its gold, or a slice without
// gold sends the player into the current challenge. The component is enabled exactly
// while the wheel spins. While the view is open the play controller takes no touch.

#include "framework/components/SceneInstance.h"
#include "framework/components/TransformBehaviour.h"
#include "framework/ui/ButtonBehaviour.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/core/Var.h"

class ParticleSystem;
class RectTransform;
class Text;

// One slice of the wheel.
class RouletteRewardSection : public TransformBehaviour {
public:
    int nGold = 0;                       // 0 or less: a challenge level
    Ref<ParticleSystem> m_particle;      // the win effect

    // Pays the slice's gold from the slice.
    void Take();
    void Effect();
};

class RouletteReward : public Published<RouletteReward, ViewBehaviour> {
public:
    static constexpr int needsTime = 300;

    Vector3 vRotation{0.0f, 0.0f, -720.0f};   // degrees per second at full speed
    Ref<::Transform> roulette;                // the wheel
    Ref<RectTransform> m_pin;                 // the pointer
    Ref<ButtonBehaviour> m_roll;              // the free spin
    Ref<ButtonBehaviour> m_ad;                // the extra spin for a video
    float fLerp = 1.0f;                       // the spin's remaining fraction
    float fPow = 2.0f;                        // the easing power
    float soundDelay = 0.0f;                  // time to the next coin tick
    bool isComplete = false;                  // a spin has stopped

    // Opens the view unless it is open.
    static void ON();
    [[nodiscard]] static bool Is() { return static_cast<bool>(This); }
    // Whole seconds since the last free spin ("Roulette.Time"); a date that cannot be
    // read counts as a free spin long due.
    [[nodiscard]] static long long SecondsSinceFree();
    // Before the first start: "Roulette.Time" 300 s back, so the first spin is free.
    static void StampFirstStart();
    // The free spin is due.
    [[nodiscard]] static bool IsAllowRoulette();

    // A spin; without `compulsion` only through the open input gate, at rest and not
    // after a stop (see Uncomplete).
    void Roll(bool compulsion);
    void Roll() { Roll(false); }
    void Uncomplete() { isComplete = false; }
    void Enable(bool enable = true);
    [[nodiscard]] bool IsSpinning() const { return enabled(); }
    void funcChellange(Var wParam, Var lParam);
    void funcOFF(Var wParam, Var lParam);

protected:
    void OnCreated() override;
    void Tick() override;
    void OnDestroyed() override;

private:
    void Stop();
};

// The extra spin for the video "Extra_Spin"; disabled while the video runs.
class ButtonRouletteRewardAd : public ButtonBehaviour {
public:
    bool ONCLICK() override;
    void funcReward(Var wParam, Var lParam);
    void funcComplete(Var wParam, Var lParam);
};

// The view's close button: does nothing while the wheel spins.
class ButtonRouletteClose : public ButtonClose {
public:
    bool ONCLICK() override;
};
