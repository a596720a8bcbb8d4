#include "meta/rewards/OfflineReward.h"

void OfflineReward::Refresh() {}
