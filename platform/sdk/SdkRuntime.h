#pragma once
// SdkRuntime: the run state of one simulated SDK and the frame-loop system it
// drives. The state is made anew for every run, its settings are read from the
// SDK settings file on first use, and the system joins the running engine once.

#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/sdk/SdkJournal.h"

#include <memory>

template <class State>
class SdkRuntime {
public:
    using ApplySettings = void (*)(State&, const std::string& path);

    SdkRuntime(EngineSystem& system, ApplySettings apply) : system(system), apply(apply) {
        RunReset::Register([this] {
            state = std::make_unique<State>();
            settingsRead = false;
            installed = false;
        });
    }

    // The run's state, its settings read on first use.
    State& Get() {
        if (!settingsRead) {
            settingsRead = true;
            apply(*state, DefaultSdkSettingsPath());
        }
        return *state;
    }
    // The state as it is, settings not read (for the system's own frame step).
    State& Raw() { return *state; }
    // Joins the SDK's system to the running engine, once per run.
    void Install() {
        if (installed || !Engine::Exists()) return;
        Engine::Current().AddSystem(system);
        installed = true;
    }

private:
    EngineSystem& system;
    ApplySettings apply;
    std::unique_ptr<State> state = std::make_unique<State>();
    bool settingsRead = false;
    bool installed = false;
};
