#pragma once
// The gold wallet as the rest of the game spends and pays it: the affordability test,
// the coin burst that pays a reward, and bringing the HUD counter to the front.

#include "platform/core/Math.h"

class Gold {
public:
    // The stored "Gold" (0 when absent).
    [[nodiscard]] static int Get();
    // Pays positive amounts only.
    static void In(int value);
    static void Out(int value);
    // Enough gold for a price: a price of 0 or less is never affordable.
    [[nodiscard]] static bool Is(int value);
    // Pays value in flying coins of up to 10 gold from a world position on the main UI
    // canvas to the HUD gold counter, at least 20 coins, all started within 0.35 s.
    static void Take(Vector3 position, int value);
    // Puts the HUD gold counter under the main UI canvas as its last child (drawn above
    // the open views) and shows it, where it stands.
    static void ONAndFore();
};
