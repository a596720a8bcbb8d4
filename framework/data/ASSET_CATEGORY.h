#pragma once
// The categories of the weapon catalogue (the shop's tabs).

enum class ASSET_CATEGORY { NOTHING = 0, SNIPER = 1, PISTOL = 2, SHOTGUN = 3, RIFLE = 4, CHARACTER = 5, END = 6 };
