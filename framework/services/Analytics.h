#pragma once
// Level progress for the SDKs: the start, completion and failure of a level go to
// the publisher's SDK with the level number, or else, named, to the analytics SDK.

#include <string>

enum class ANALYTICS_EVENT { NOTHING = 0, START = 1, COMPLETE = 2, FAILED = 3, END = 4 };

class Analytics {
public:
    static void Event(ANALYTICS_EVENT nEvent, const std::string& value = "");
};
