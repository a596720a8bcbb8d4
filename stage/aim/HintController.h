#pragma once
// The idle hint: offered after a quiet spell without hits.

class HintController {
public:
    // Starts the quiet spell again.
    static void Reset() {}
};
