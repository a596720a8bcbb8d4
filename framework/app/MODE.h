#pragma once
// The game modes of a level.

enum class MODE { NOTHING = 0, CHALLENGE = 1, TORNAMENT = 2, HARD_LEVEL = 3, END = 4 };
