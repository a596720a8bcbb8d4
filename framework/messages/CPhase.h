#pragma once
// Holds one exchangeable phase component on the application object, and the base
// of such phases.

#include "framework/components/FrameworkBehaviour.h"

#include <string>

class PhaseBehaviour : public FrameworkBehaviour {
public:
    virtual void Close() {}
    virtual void OnDestory() {}
};

class CPhase : public FrameworkBehaviour {
public:
    Ref<PhaseBehaviour> m_behaviour;

    // Ends the current phase and adds a component of the registered class as the
    // new one (kept only when it is a phase); null for an unknown class.
    PhaseBehaviour* ON(const std::string& typeName);
    void Reset();
};
