#pragma once
// The gold wallet ("Gold"), a stored integer read and written at once; every change
// refreshes the HUD gold counter.

class Finance {
public:
    [[nodiscard]] static int Get();
    // Adds a non-negative amount; a negative one does nothing.
    static void In(int value);
    // Takes a non-negative amount, with no floor at zero; a negative one does nothing.
    static void Out(int value);
    // A signed change: a positive value goes In, anything else Out by its magnitude
    // (so 0 rewrites the balance and refreshes the counter).
    static void ON(int value);
};
