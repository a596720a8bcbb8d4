#include "framework/messages/tagCallback.h"

tagCallback::tagCallback(const Callback& callback, Var w, Var l) { Set(callback, w, l); }

void tagCallback::Set(const Callback& callback, Var w, Var l) {
    if (!callback.IsSet()) return;
    func = callback;
    wParam = w;
    lParam = l;
}

void tagCallback::Call(bool reset) {
    if (!func.IsSet()) return;
    // Copied first: the call may change this record while it runs; the reset that
    // follows empties whatever it left.
    const Callback call = func;
    const Var w = wParam, l = lParam;
    call(w, l);
    if (reset) Reset();
}

void tagCallback::Reset() {
    func = nullptr;
    wParam = {};
    lParam = {};
}

std::string tagCallback::ToString() const {
    std::string text;
    if (func.IsSet()) text += func.ToString();
    return text + "( " + wParam.ToString() + ", " + lParam.ToString() + ")";
}
