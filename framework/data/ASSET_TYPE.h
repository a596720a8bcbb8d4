#pragma once
// The kinds of weapon in the catalogue: each has its own template folder and list.

#include <string_view>

enum class ASSET_TYPE { NOTHING = 0, RIFLE = 1, SPECIAL = 2, SCOPE = 3, END = 4 };

[[nodiscard]] constexpr std::string_view ToString(ASSET_TYPE type) {
    switch (type) {
        case ASSET_TYPE::NOTHING: return "NOTHING";
        case ASSET_TYPE::RIFLE: return "RIFLE";
        case ASSET_TYPE::SPECIAL: return "SPECIAL";
        case ASSET_TYPE::SCOPE: return "SCOPE";
        case ASSET_TYPE::END: return "END";
    }
    return "NOTHING";
}
