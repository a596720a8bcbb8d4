/*
 * Forwards static calls to the queue component of the application object, looked up anew each
 * time. The posting overloads all funnel into Post, which refuses an empty callback, queues the
 * call and then marks which clock its delay follows. They differ only in the arguments they fill
 * in and in that clock flag. Is, Cancel and Clear go straight to the component.
 */
#include "framework/messages/MessageQueue.h"

#include "framework/app/ApplicationBehaviour.h"

namespace {

CMessageQueue* Queue() {
    // Tested first because This is dereferenced on the next line.
    if (!ApplicationBehaviourBase::IsStartup()) return nullptr;
    return ApplicationBehaviourBase::This->MessageQueue.Get();
}

MessageQueue::Record Post(const Callback& func, Var wParam, Var lParam, float delay, int skip, bool unscaled) {
    CMessageQueue* queue = Queue();
    if (!queue || !func.IsSet()) return nullptr;
    MessageQueue::Record record = queue->ON(func, wParam, lParam, delay, skip);
    // The component's ON takes no clock argument, so the flag is set on the returned record, which
    // is the queued one.
    record->unscaledDeltaTime = unscaled;
    return record;
}

}  // namespace

MessageQueue::Record MessageQueue::ON(const Callback& func, Var wParam, Var lParam, float delay, int skip) {
    return Post(func, wParam, lParam, delay, skip, false);
}

MessageQueue::Record MessageQueue::ON(const Callback& func, float delay, int skip) {
    return Post(func, {}, {}, delay, skip, false);
}

MessageQueue::Record MessageQueue::ON(const std::shared_ptr<tagCallback>& callback, float delay, int skip) {
    if (!callback) return nullptr;
    // Only the three values are handed over; the tagCallback is not emptied, so it can be posted
    // again.
    return Post(callback->func, callback->wParam, callback->lParam, delay, skip, false);
}

MessageQueue::Record MessageQueue::Unscale(const Callback& func, Var wParam, Var lParam, float delay, int skip) {
    return Post(func, wParam, lParam, delay, skip, true);
}

MessageQueue::Record MessageQueue::Unscale(const Callback& func, float delay, int skip) {
    return Post(func, {}, {}, delay, skip, true);
}

MessageQueue::Record MessageQueue::Unscale(const std::shared_ptr<tagCallback>& callback, float delay, int skip) {
    if (!callback) return nullptr;
    return Post(callback->func, callback->wParam, callback->lParam, delay, skip, true);
}

MessageQueue::Record MessageQueue::UnscaleAndSkip(const Callback& func, Var wParam, Var lParam, float delay, int skip) {
    // Same body as Unscale; the difference is the default skip in the declaration, 1 here and 0
    // there.
    return Post(func, wParam, lParam, delay, skip, true);
}

MessageQueue::Record MessageQueue::UnscaleAndSkip(const Callback& func, float delay, int skip) {
    return Post(func, {}, {}, delay, skip, true);
}

MessageQueue::Record MessageQueue::Skip(const Callback& func, Var wParam, Var lParam, float delay, int nSkip) {
    return Post(func, wParam, lParam, delay, nSkip, false);
}

// An integer second argument selects this overload, so Skip(func, 2) means two frames and no
// delay.
MessageQueue::Record MessageQueue::Skip(const Callback& func, int nSkip) { return Post(func, {}, {}, 0.0f, nSkip, false); }

MessageQueue::Record MessageQueue::Skip(const std::shared_ptr<tagCallback>& callback) {
    if (!callback) return nullptr;
    return Post(callback->func, callback->wParam, callback->lParam, 0.0f, 0, false);
}

bool MessageQueue::Is(const Callback& func, Var wParam, Var lParam) {
    const CMessageQueue* queue = Queue();
    return queue && queue->Is(func, wParam, lParam);
}

void MessageQueue::Cancel(const Callback& func, Var wParam, Var lParam) {
    if (CMessageQueue* queue = Queue()) queue->Cancel(func, wParam, lParam);
}

void MessageQueue::Clear() {
    if (CMessageQueue* queue = Queue()) queue->Clear();
}
