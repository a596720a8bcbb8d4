#pragma once
// Attack pattern A: reacts to hits only. Fights in place and then runs (이동전), or
// runs at once and fights on arrival (이동후), or only runs.

#include "platform/core/EnumNames.h"
#include "stage/targets/PatternBehaviour.h"

class PatternA_Behaviour : public PatternBehaviour {
public:
    enum class 공격_순서 { NOTHING = 0, 이동전 = 1, 이동후 = 2, END = 3 };

    공격_순서 n공격_순서 = 공격_순서::NOTHING;

    void ON(bool isHit) override;
    void CopyPropertys(PatternBehaviour* source) override;
    // wParam: the combat component whose bout is over; lParam: the boxed isHit.
    void funcHideandseek(Var wParam, Var lParam);
    // wParam: the take-over human: it fights at once, then gets this pattern's order.
    void funcAfterFire(Var wParam, Var lParam);
    // wParam: the take-over human or its hiding spot: it gets this pattern's order.
    void funcAfterAction(Var wParam, Var lParam);

private:
    void HandOver(HumanBehaviour* human) const;
};

template <>
struct EnumNames<PatternA_Behaviour::공격_순서> {
    using E = PatternA_Behaviour::공격_순서;
    static constexpr EnumName<E> values[] = {
        {E::NOTHING, "NOTHING"}, {E::이동전, "이동전"}, {E::이동후, "이동후"}, {E::END, "END"}};
};
