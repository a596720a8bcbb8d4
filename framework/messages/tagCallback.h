#pragma once
// A stored call: a callback and its two arguments, kept by whoever must call back
// later (tween ends, navigation arrival, scene loads, rewarded videos).

#include "platform/core/Callback.h"
#include "platform/core/Var.h"

#include <string>

class tagCallback {
public:
    tagCallback() = default;
    // Keeps the three values only when func is set.
    explicit tagCallback(const Callback& func, Var wParam = {}, Var lParam = {});

    Callback func;
    Var wParam;
    Var lParam;

    // Stores the three values when func is set; an empty func changes nothing.
    void Set(const Callback& func, Var wParam = {}, Var lParam = {});
    // Calls func(wParam, lParam) when set, then empties the record when `reset`.
    void Call(bool reset = true);
    [[nodiscard]] bool Is() const { return func.IsSet(); }
    void Reset();
    // The callback's text, "( ", wParam's text, ", ", lParam's text, ")".
    [[nodiscard]] std::string ToString() const;
};
