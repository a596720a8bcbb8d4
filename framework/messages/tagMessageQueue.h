#pragma once
// One posted call of the message queue. Posting answers the record itself, so a
// change made to it afterwards changes the queued call.

#include "platform/core/Callback.h"
#include "platform/core/Var.h"

struct tagMessageQueue {
    Var wParam;
    Var lParam;
    float delay = 0.0f;                 // seconds still to wait; may fall below 0
    Callback CallBack;                  // may be empty
    int skip = 0;                       // frames still to skip
    bool unscaledDeltaTime = false;     // the delay counts real frame time
};
