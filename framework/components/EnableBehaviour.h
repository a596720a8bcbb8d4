#pragma once
// Switches its object on or off at a chosen moment of its start-up, then removes itself.

#include "platform/core/EnumNames.h"
#include "platform/scene/Behaviour.h"

// The moment EnableBehaviour acts.
enum class ENABLE { NOTHING = 0, AWAKE = 1, ENABLE = 2, START = 3, UPDATE = 4, END = 5 };

template <>
struct EnumNames<ENABLE> {
    static constexpr EnumName<ENABLE> values[] = {
        {ENABLE::NOTHING, "NOTHING"}, {ENABLE::AWAKE, "AWAKE"}, {ENABLE::ENABLE, "ENABLE"}, {ENABLE::START, "START"},
        {ENABLE::UPDATE, "UPDATE"}, {ENABLE::END, "END"}};
};

class EnableBehaviour : public Behaviour {
public:
    ENABLE OnStart = ENABLE::NOTHING;   // when to act
    bool Enabled = false;               // the active state to set

protected:
    void OnCreated() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;

private:
    void Act();
};
