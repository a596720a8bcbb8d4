#pragma once
// Static facade of the application object's message queue. Every operation does
// nothing (null, or false for Is) when the callback is empty or the application
// object does not exist yet.

#include "framework/messages/CMessageQueue.h"

class MessageQueue {
public:
    using Record = CMessageQueue::Record;

    static Record ON(const Callback& func = nullptr, Var wParam = {}, Var lParam = {}, float delay = 0.0f, int skip = 0);
    static Record ON(const Callback& func, float delay, int skip = 0);
    static Record ON(const std::shared_ptr<tagCallback>& callback, float delay = 0.0f, int skip = 0);
    // As ON, counting the delay on real frame time.
    static Record Unscale(const Callback& func = nullptr, Var wParam = {}, Var lParam = {}, float delay = 0.0f,
                          int skip = 0);
    static Record Unscale(const Callback& func, float delay, int skip = 0);
    static Record Unscale(const std::shared_ptr<tagCallback>& callback, float delay, int skip = 0);
    static Record UnscaleAndSkip(const Callback& func = nullptr, Var wParam = {}, Var lParam = {}, float delay = 0.0f,
                                 int skip = 1);
    static Record UnscaleAndSkip(const Callback& func, float delay, int skip = 1);
    // After nSkip frames (the next frame by default) and the delay.
    static Record Skip(const Callback& func = nullptr, Var wParam = {}, Var lParam = {}, float delay = 0.0f,
                       int nSkip = 1);
    static Record Skip(const Callback& func, int nSkip);
    // The record's call with neither delay nor skip.
    static Record Skip(const std::shared_ptr<tagCallback>& callback);
    [[nodiscard]] static bool Is(const Callback& func, Var wParam = {}, Var lParam = {});
    static void Cancel(const Callback& func, Var wParam = {}, Var lParam = {});
    static void Clear();
};
