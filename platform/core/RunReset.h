#pragma once
// Run-long static state (switches, level indices, registries) registers a reset
// function here; every new engine runs them all, so each test starts a fresh run.

#include <functional>

class RunReset {
public:
    // Returns true so that it can initialise a static: `static const bool r = RunReset::Register(...)`.
    static bool Register(std::function<void()> reset);
    static void ResetAll();
};
