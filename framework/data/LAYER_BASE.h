#pragma once
// Layer numbers of the framework, looked up by layer name when a run starts
// (-1 for a name the build does not know).

class LAYER_BASE {
public:
    static inline int DEFAULT = 0;
    static inline int UI = 5;
    // Looks the numbers up again from the build's layer names.
    static void Refresh();
};
