#pragma once
// The studio library's opponent identities: random names, countries and flags.

#include <string>

class IoGameManager {
public:
    // A random opponent name.
    static std::string GetRandomName();
};
