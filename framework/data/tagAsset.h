#pragma once
// One entry of the weapon catalogue.

struct tagAsset {};
