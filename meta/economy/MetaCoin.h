#pragma once
// The camp-coin wallet ("MetaCoin"), a stored integer read and written at once.

class MetaCoin {
public:
    [[nodiscard]] static int Get();
    static void In(int value);
    // Takes a non-negative amount, with no floor at zero; a negative one does nothing.
    static void Out(int value);
};
