/*
 * Builds a shared tagAsset from an id, a type and an optional category; fields not set here keep
 * what tagAsset gives them.
 */
#pragma once
// Catalogue entries made in code, for tests.

#include "framework/data/ASSET_CATEGORY.h"
#include "framework/data/ASSET_TYPE.h"
#include "framework/data/tagAsset.h"

#include <memory>

inline std::shared_ptr<tagAsset> Entry(const char* id, ASSET_TYPE type, ASSET_CATEGORY category = ASSET_CATEGORY::NOTHING) {
    auto asset = std::make_shared<tagAsset>();
    asset->id = id;
    asset->type = type;
    asset->category = category;
    return asset;
}
