#pragma once
// The message queue service on the application object: posted calls run in its
// after-frame step once their delay and frame skip are used up. Only the first
// record is tested each step, so a ready call waits behind a waiting one until a
// re-sort moves it forward.

#include "framework/components/FrameworkBehaviour.h"
#include "framework/messages/tagCallback.h"
#include "framework/messages/tagMessageQueue.h"

#include <memory>
#include <vector>

class CMessageQueue : public FrameworkBehaviour {
public:
    using Record = std::shared_ptr<tagMessageQueue>;

    Record ON(Var wParam, Var lParam, float delay = 0.0f, const Callback& func = nullptr, int skip = 0);
    Record ON(const Callback& func, Var wParam, Var lParam, float delay = 0.0f, int skip = 0);
    void ON(const Callback& func, float delay = 0.0f, int skip = 0);
    // Posts the record's call with skip 0; nothing for a null record.
    void ON(const std::shared_ptr<tagCallback>& callback, float delay = 0.0f);
    // Null (and nothing posted) when func is empty.
    Record ONAndSkip(const Callback& func, Var wParam = {}, Var lParam = {}, float delay = 0.0f, int nSkip = 1);
    Record ONAndSkip(const Callback& func, float delay);

    // Counts every record's skip down; true when one reached 0.
    bool Skip();
    void Sort();
    void SortDelay();
    void SortSkip();
    // Removes the records of func whose given arguments are the very same references.
    // (func by value: it may be a queued record's own callback.)
    void Cancel(Callback func, Var wParam = {}, Var lParam = {});
    // Whether a record of func is queued whose given arguments compare as Equals.
    [[nodiscard]] bool Is(const Callback& func, Var wParam = {}, Var lParam = {}) const;
    // The same reference; or the same text for strings; or the same value for bools.
    [[nodiscard]] static bool Equals(const Var& param1, const Var& param2);
    // Whether a record's arguments are the very same references as the two given.
    [[nodiscard]] bool Is(Var wParam, Var lParam) const;
    [[nodiscard]] std::vector<Record>& GetList() { return Messages; }
    void Clear();

    std::vector<Record> Messages;

protected:
    void LateTick() override;

private:
    template <class Key> void ExchangeSort(Key key);
};
