#pragma once
// The camp-coin wallet ("MetaCoin"), a stored integer read and written at once; every
// change refreshes the HUD camp-coin counter. It also holds the camp coins of the last
// level end that wait for the next camp visit, in memory only.

#include "meta/economy/PROPERTY.h"
#include "platform/core/Math.h"

#include <string>

class MetaCoin {
public:
    // Camp coins held back for the next camp visit. Each reserve replaces the last; a
    // new run starts with none.
    static inline int nReserve = 0;

    [[nodiscard]] static int Get();
    // Adds whatever it is given; its callers pass amounts of 0 or more.
    static void In(int value);
    // Takes a non-negative amount, with no floor at zero; a negative one does nothing.
    static void Out(int value);
    [[nodiscard]] static std::string Identifier() { return "MetaCoin"; }
    static void Reserve(int value) { nReserve = value; }
    [[nodiscard]] static int GetReserve() { return nReserve; }
    static void ReserveClear() { nReserve = 0; }
    // Flies value coins of 1 from a world position on the main UI canvas to the HUD gold
    // counter, 0.035 s apart; each credits what nProperty names when it arrives.
    static void Take(Vector3 position, int value, PROPERTY nProperty = PROPERTY::NOTHING);
};
