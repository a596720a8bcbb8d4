#pragma once
// Eases the engine's time scale for a set of requesters: the first request eases
// toward its value, and once the last requester lets go the scale eases back to 1.

#include "framework/components/FrameworkBehaviour.h"
#include "platform/core/Var.h"

#include <vector>

class CTime : public FrameworkBehaviour {
public:
    float fStart = 1.0f;
    float fEnd = 0.0f;
    float fLerp = 0.0f;
    float fSpeed = 1.0f;   // progress per second of game time
    float fPow = 2.0f;
    std::vector<Var> Instances;

    // Eases to `value` over `time` seconds and lists the requester; nothing for
    // none or one already listed. A time of 0 or less sets the value at once.
    void ON(Var instance, float value, float time = 1.0f);
    // Lets the requester go; with none left, eases back to 1.
    void OFF(Var instance);
    void funcOFF(Var wParam, Var lParam);
    void Set(float value);
    [[nodiscard]] float Get() const;
    void Reset();
    [[nodiscard]] const std::vector<Var>& GetList() const { return Instances; }
    void Enable(bool enable = true);

protected:
    void OnBegin() override { Enable(false); }
    void Tick() override;

private:
    [[nodiscard]] bool IsListed(const Var& instance) const;
};
