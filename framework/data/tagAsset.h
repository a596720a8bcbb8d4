#pragma once
// One entry of the weapon catalogue.

#include "framework/data/ASSET_CATEGORY.h"

struct tagAsset {
    ASSET_CATEGORY category = ASSET_CATEGORY::NOTHING;
};
