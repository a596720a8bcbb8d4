#pragma once
// What a flying coin credits when it arrives.

enum class PROPERTY {
    NOTHING = 0,   // gold
    META = 1,      // camp coins
    END = 2,       // count marker, never credited
};
