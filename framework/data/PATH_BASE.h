/*
 * Holds compile-time path strings that are read without an instance; nothing here loads them.
 */
#pragma once
// Resource paths the framework loads.

class PATH_BASE {
public:
    static constexpr const char* MATERIALS = "Materials";
    static constexpr const char* MATERIALS_UI = "Materials/UI";
    static constexpr const char* UI_GRAYSCALE = "Materials/UI/UI - Gray Default";
};
