#pragma once
// The gold wallet ("Gold"), a stored integer read and written at once.

class Finance {
public:
    [[nodiscard]] static int Get();
    // Adds a non-negative amount; a negative one does nothing.
    static void In(int value);
    // Takes a non-negative amount, with no floor at zero; a negative one does nothing.
    static void Out(int value);
};
