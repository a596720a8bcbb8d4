#pragma once
// Attack pattern B: pattern A's reactions plus a timer of its own. It waits
// `fBeforeDelay` seconds of play after its take began, then acts every `fAfterDelay`
// seconds: it fights (선공 on its own, 후공 only when shot) in place or after a run
// (이동후), or else runs; a call within half a second of the last one does nothing.
// The soldier who takes over the spot takes over the timer.

#include "platform/core/EnumNames.h"
#include "stage/targets/PatternBehaviour.h"

class PatternB_Behaviour : public PatternBehaviour {
public:
    enum class 공격_여부 { NOTHING = 0, 선공 = 1, 후공 = 2, END = 3 };
    enum class 공격_순서 { NOTHING = 0, 이동전 = 1, 이동후 = 2, END = 3 };

    float fBeforeDelay = 10.0f;
    float fAfterDelay = 10.0f;
    float fSince = 0.0f;          // game time of the last call past the half-second guard
    float delay = 10.0f;          // seconds left until the next timed action
    float delay_latest = 0.0f;    // game time up to which `delay` has been counted
    공격_여부 n공격_여부 = 공격_여부::NOTHING;
    공격_순서 n공격_순서 = 공격_순서::NOTHING;

    void OnCreated() override;
    void ON(bool isHit) override;
    void OnActive() override;
    void CopyPropertys(PatternBehaviour* source) override;
    void SetDelay(float value);
    // wParam: the combat component whose bout is over; lParam: the boxed isHit.
    void funcHideandseek(Var wParam, Var lParam);
    // wParam: the take-over human or its hiding spot; lParam: the boxed isHit.
    void funcAfterAction(Var wParam, Var lParam);
    // wParam: the human that fights now, for one bout.
    void funcAfterFire(Var wParam, Var lParam);

protected:
    void Tick() override;

private:
    [[nodiscard]] bool Fights(bool isHit) const;
};

template <>
struct EnumNames<PatternB_Behaviour::공격_여부> {
    using E = PatternB_Behaviour::공격_여부;
    static constexpr EnumName<E> values[] = {
        {E::NOTHING, "NOTHING"}, {E::선공, "선공"}, {E::후공, "후공"}, {E::END, "END"}};
};

template <>
struct EnumNames<PatternB_Behaviour::공격_순서> {
    using E = PatternB_Behaviour::공격_순서;
    static constexpr EnumName<E> values[] = {
        {E::NOTHING, "NOTHING"}, {E::이동전, "이동전"}, {E::이동후, "이동후"}, {E::END, "END"}};
};
