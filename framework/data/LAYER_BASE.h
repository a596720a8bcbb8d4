#pragma once
// Layer numbers of the framework, looked up by layer name when a run starts
// (-1 for a name the build does not know).

class LAYER_BASE {
public:
    static inline int DEFAULT = 0;
    static inline int UI = 5;
    // Looks the numbers up again from the build's layer names.
    static void Refresh();
    // The mask bit of a layer number; 0 for a layer the build does not know (-1).
    [[nodiscard]] static int Bit(int layer) { return layer >= 0 && layer <= 31 ? static_cast<int>(1u << layer) : 0; }
};
