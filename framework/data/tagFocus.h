#pragma once
// Focus and touch state: the focused object, where the finger is and how far it
// has dragged; a touch slot adds whether it is pressed.

#include "platform/core/Math.h"
#include "platform/core/Var.h"

#include <string>

class tagFocus {
public:
    virtual ~tagFocus() = default;

    Var p;                    // the focused object
    Vector2 point{0.0f};
    Vector2 start{0.0f};
    float length = 0.0f;      // drag path so far

    // Focuses obj at point; nothing for null.
    void Set(Var obj, Vector2 at);
    [[nodiscard]] bool Is() const { return false; }
    [[nodiscard]] bool Is(const Var& obj) const { return obj != nullptr && obj == p; }
    virtual void Reset() { p = {}; }
    [[nodiscard]] virtual std::string ToString() const;
};

class tagTouch : public tagFocus {
public:
    bool is_push = false;
    Vector2 position{0.0f};
    // "x, y (tagTouch)"
    [[nodiscard]] std::string ToString() const override;
};
