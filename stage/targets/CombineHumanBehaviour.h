#pragma once
// Editor data on a human's object: how it leans and shoots from cover, which
// look-alikes it belongs with, how much life it gets and whether it is the boss.

#include "platform/core/EnumNames.h"
#include "platform/scene/Behaviour.h"

#include <string>

// The side a human leans to.
enum class SIDE { NOTHING = 0, RIGHT = 1, LEFT = 2, END = 3 };

template <>
struct EnumNames<SIDE> {
    static constexpr EnumName<SIDE> values[] = {
        {SIDE::NOTHING, "NOTHING"}, {SIDE::RIGHT, "RIGHT"}, {SIDE::LEFT, "LEFT"}, {SIDE::END, "END"}};
};

// The shooting pose: LIE lies down, any other value stands.
enum class POSE { NOTHING = 0, STAND = 1, LIE = 2, END = 3 };

template <>
struct EnumNames<POSE> {
    static constexpr EnumName<POSE> values[] = {
        {POSE::NOTHING, "NOTHING"}, {POSE::STAND, "STAND"}, {POSE::LIE, "LIE"}, {POSE::END, "END"}};
};

class CombineHumanBehaviour : public Behaviour {
public:
    SIDE HideSide = SIDE::NOTHING;     // side leaned to while hiding
    SIDE AttackSide = SIDE::NOTHING;   // side leaned out to while shooting
    POSE AttackPose = POSE::NOTHING;
    std::string nIndex;                // look-alike group key; empty: grouped by looks
    bool isHidePosition = false;       // the human stands in cover
    float LifeWeight = 1.0f;           // multiplier of the starting life
    bool isBoss = false;
};
