/*
 * Holds callbacks back by a time delay, a number of frames or both, and runs them from LateTick.
 * The posting forms all lead to one ON, which sorts the list only when the new message has to
 * wait. LateTick runs ready messages from the head first and counts down afterwards, so a wait
 * that ends in one pass is served in a later one at the earliest. Only the head is tested, so the
 * list order decides what is reached.
 */
#include "framework/messages/CMessageQueue.h"

#include "framework/data/SYSTEM_BASE.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loop/Time.h"

#include <algorithm>

CMessageQueue::Record CMessageQueue::ON(Var wParam, Var lParam, float delay, const Callback& func, int skip) {
    auto record = std::make_shared<tagMessageQueue>();
    record->wParam = wParam;
    record->lParam = lParam;
    record->delay = delay;
    record->CallBack = func;
    record->skip = skip;
    Messages.push_back(record);
    if (delay > 0.0f || skip > 0) {
        SortDelay();
        SortSkip();
    }
    // The caller shares this record with the queue: later edits to it reach the waiting message
    // but do not move it in the list.
    return record;
}

CMessageQueue::Record CMessageQueue::ON(const Callback& func, Var wParam, Var lParam, float delay, int skip) {
    return ON(wParam, lParam, delay, func, skip);
}

void CMessageQueue::ON(const Callback& func, float delay, int skip) { ON(Var(), Var(), delay, func, skip); }

void CMessageQueue::ON(const std::shared_ptr<tagCallback>& callback, float delay) {
    if (!callback) return;
    ON(callback->wParam, callback->lParam, delay, callback->func, 0);
}

CMessageQueue::Record CMessageQueue::ONAndSkip(const Callback& func, Var wParam, Var lParam, float delay, int nSkip) {
    // An unset callback posts nothing and gives null, whereas ON would queue it and LateTick would
    // drop it uncalled.
    if (!func.IsSet()) return nullptr;
    return ON(wParam, lParam, delay, func, nSkip);
}

CMessageQueue::Record CMessageQueue::ONAndSkip(const Callback& func, float delay) {
    return ONAndSkip(func, Var(), Var(), delay, 1);
}

void CMessageQueue::LateTick() {
    // 1. Run what is ready at the head; a call may post, cancel or clear.
    while (!Messages.empty() && Messages.front()->delay <= 0.0f && Messages.front()->skip <= 0) {
        // The copy keeps the record alive, and erasing it before the call lets the callback change
        // the list without this message running twice.
        const Record record = Messages.front();
        Messages.erase(Messages.begin());
        if (record->CallBack.IsSet()) record->CallBack(record->wParam, record->lParam);
    }
    // 2. Count delays down.
    bool resort = false;
    // The cap means a stall of 0.5 s takes only 1/30 s off an unscaled delay.
    const float realStep = std::min(Time::unscaledDeltaTime, SYSTEM_BASE::UNSCALE_TIME_GRAPHIC_LIMIT_UNDER_FRAME);
    for (const Record& record : Messages) {
        if (record->delay <= 0.0f) continue;
        if (record->unscaledDeltaTime) {
            record->delay -= realStep;
            // Away from scale 1 the two kinds of delay shrink at different rates, so one can
            // overtake another.
            if (Time::timeScale != 1.0f) resort = true;
        } else {
            record->delay -= Time::deltaTime;
        }
    }
    // 3. Count frames down; 4. re-sort when due.
    if (Skip() || resort) {
        // Skip is sorted last, which makes it the leading key.
        SortDelay();
        SortSkip();
    }
}

bool CMessageQueue::Skip() {
    bool reachedZero = false;
    for (const Record& record : Messages) {
        if (record->skip <= 0) continue;
        if (--record->skip == 0) reachedZero = true;
    }
    return reachedZero;
}

// For example, keys 2a, 2b, 1 become 1, 2b, 2a: the swap that brings 1 forward puts 2a behind its
// equal.
template <class Key>
void CMessageQueue::ExchangeSort(Key key) {
    // The plain exchange sort: equal keys are never swapped, but swaps move others.
    for (size_t i = 0; i + 1 < Messages.size(); ++i)
        for (size_t j = i + 1; j < Messages.size(); ++j)
            if (key(*Messages[i]) > key(*Messages[j])) std::swap(Messages[i], Messages[j]);
}

void CMessageQueue::Sort() {
    SortDelay();
    SortSkip();
}

void CMessageQueue::SortDelay() { ExchangeSort([](const tagMessageQueue& r) { return r.delay; }); }
void CMessageQueue::SortSkip() { ExchangeSort([](const tagMessageQueue& r) { return r.skip; }); }

// A null parameter matches any stored value, so passing func alone removes all its messages.
void CMessageQueue::Cancel(Callback func, Var wParam, Var lParam) {
    if (!func.IsSet()) return;
    std::erase_if(Messages, [&](const Record& record) {
        return record->CallBack == func && (wParam == nullptr || record->wParam == wParam) &&
               (lParam == nullptr || record->lParam == lParam);
    });
}

// Compares parameters through Equals where Cancel uses plain ==, so strings and bools also match
// by content; null again matches any value.
bool CMessageQueue::Is(const Callback& func, Var wParam, Var lParam) const {
    if (!func.IsSet()) return false;
    return std::any_of(Messages.begin(), Messages.end(), [&](const Record& record) {
        return record->CallBack == func && (wParam == nullptr || Equals(record->wParam, wParam)) &&
               (lParam == nullptr || Equals(record->lParam, lParam));
    });
}

bool CMessageQueue::Equals(const Var& param1, const Var& param2) {
    if (param1 == param2) return true;
    if (param1 == nullptr) return false;
    if (param1.Is<std::string>()) return param2.Is<std::string>() && param1.As<std::string>() == param2.As<std::string>();
    if (param1.Is<bool>()) return param2.Is<bool>() && param1.As<bool>() == param2.As<bool>();
    return false;
}

// Null is no wildcard in this form: both parameters must equal the stored ones.
bool CMessageQueue::Is(Var wParam, Var lParam) const {
    return std::any_of(Messages.begin(), Messages.end(),
                       [&](const Record& record) { return record->wParam == wParam && record->lParam == lParam; });
}

void CMessageQueue::Clear() { Messages.clear(); }

REGISTER_COMPONENT(CMessageQueue, FrameworkBehaviour);
