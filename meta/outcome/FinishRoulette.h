#pragma once
// The level-end roulette of the reward view: a pin swings over a bar of multiplier
// sections; stopping it asks for the rewarded video "End_Level_Winning", whose reward
// pays the level's gold times the section under the pin. The reward view reads the
// level's score and gold from here for its texts; the continue button pays the plain
// gold instead and closes the roulette.

#include "platform/core/Ref.h"
#include "platform/core/Var.h"
#include "platform/scene/Behaviour.h"
#include "framework/components/RectTransformBehaviour.h"

#include <vector>

class Image;
class Text;
class Transform;
class objChubby;

// One multiplier section of the bar.
class FinishRouletteSection : public RectTransformBehaviour {
public:
    float value = 1.0f;       // the gold multiplier
    Ref<::Image> m_image;     // dimmed while not selected
    Ref<objChubby> m_chubby;  // only its scale is used: larger while selected

    void OnCreated() override;
    // Runs the set-up first when it has not run.
    ::Image* Image();
    [[nodiscard]] objChubby* Chubby() const { return m_chubby.Get(); }
    // Full alpha and the larger scale, or dimmed at rest scale.
    void Select(bool option);

private:
    bool created = false;
};

// The swinging pin: its anchored x runs fWidth x sin(pi x (fLerp mod 2)).
class FinishRoulettePin : public RectTransformBehaviour {
public:
    float fWidth = 500.0f;   // half the swing, canvas units (half the bar's width once begun)
    float fLerp = 0.5f;      // the phase: 0.5 is the right end
    float fSpeed = 0.5f;     // phase per second

    void Enable(bool enable);
    // Stops the swing where it is.
    void Stop();
    // The anchored x at a phase.
    [[nodiscard]] float PositionAt(float lerp) const;

protected:
    void OnBegin() override;
    void Tick() override;
};

class FinishRoulette : public Behaviour {
public:
    // The roulette created last; a destroyed one reads as none.
    static inline Ref<FinishRoulette> This;

    int nScore = 50;                                  // the level's base score; 0 once paid or closed
    Ref<FinishRoulettePin> m_pin;
    std::vector<Ref<FinishRouletteSection>> Sections;  // in child order
    Ref<FinishRouletteSection> m_section;             // the last section under the pin
    Ref<Text> m_reward;                               // the gold on offer
    Ref<Transform> m_gold_regen;                      // where the paid gold flies from

    // The level's gold: the base (300 in a hard level) plus the head shots, times the
    // selected section's multiplier when `multiple` (truncated).
    [[nodiscard]] int GetGold(bool multiple = true) const;
    [[nodiscard]] virtual int GetMultipleGold() { return GetGold(true); }
    // Bound to the stop button: stores the level's weapon progress, stops the pin and
    // asks for the multiplying video.
    void Stop();
    void funcStop(Var wParam, Var lParam);
    // The video was watched: pays the multiplied gold and its camp coins, then leaves.
    virtual void funcReward(Var wParam, Var lParam);
    // Leaves the reward view for where the level flow goes next.
    virtual void funcNext(Var wParam, Var lParam);

    [[nodiscard]] static int Score();
    static void Score(int value);
    [[nodiscard]] static bool IsEnable();
    // Disables the roulette and clears its score.
    static void Close();
    [[nodiscard]] static FinishRoulette* Get() { return This.Get(); }
    void Enable(bool enable);
    [[nodiscard]] bool IsAllow() const { return enabled(); }
    [[nodiscard]] FinishRoulettePin* Pin() const { return m_pin.Get(); }
    [[nodiscard]] const std::vector<Ref<FinishRouletteSection>>& GetList() const { return Sections; }
    [[nodiscard]] FinishRouletteSection* Section() const { return m_section.Get(); }

protected:
    void OnCreated() override;
    // Selects the section under the pin and shows the gold on offer.
    void Tick() override;
};
