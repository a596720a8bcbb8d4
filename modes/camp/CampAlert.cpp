/*
 * Builds a price list of camp structures and switches a set of badge objects by it. OnCreated
 * fills the list, so Refresh has prices to compare only after creation. Refresh stops at the first
 * structure within reach and ends in either Active or Inactive, so the badges change together.
 */
#include "modes/camp/CampAlert.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/ABTest.h"
#include "meta/economy/Gold.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstdio>

namespace {
// This is static and outlives the object it points to, hence the registered reset.
const bool reset = RunReset::Register([] { CampAlert::This.Reset(); });
}  // namespace

std::vector<std::pair<std::string, int>> CampAlert::CostTable() {
    // Structures per area, areas 01 to 06.
    constexpr std::array<int, 6> counts{10, 10, 10, 9, 8, 5};
    std::vector<std::pair<std::string, int>> table;
    for (int area = 1; area <= static_cast<int>(counts.size()); ++area) {
        for (int entry = 1; entry <= counts[static_cast<size_t>(area - 1)]; ++entry) {
            char key[32];
            std::snprintf(key, sizeof key, "Area%02d.%02d", area, entry);
            // Area 3, entry 4 costs 300 + 90 = 390; area 6, entry 2 costs 500 + 200 = 700.
            const int cost = area == 6 ? 500 + 100 * entry : 100 * area + 30 * (entry - 1);
            table.emplace_back(key, cost);
        }
    }
    return table;
}

void CampAlert::OnCreated() {
    (void)reset;
    This = this;
    TransformBehaviour::OnCreated();
    Datas = CostTable();
}

void CampAlert::Refresh() {
    if (ABTest::Camp) {
        Inactive();
        return;
    }
    // With the camp off, one affordable structure is enough to show the badges.
    const int gold = Gold::Get();
    for (const auto& [key, cost] : Datas) {
        // Gold is added to the amount stored for this structure: with a cost of 130 and 100
        // stored, 50 gold gives 130 < 150 and shows the badges.
        if (cost < PlayerPrefs::GetInt("Camp.Put." + key) + gold) {
            Active();
            return;
        }
    }
    Inactive();
}

void CampAlert::Active() {
    for (const Ref<GameObject>& badge : Objects)
        if (GameObject* object = badge.Get()) LibraryBase::Active(object);
}

void CampAlert::Inactive() {
    for (const Ref<GameObject>& badge : Objects)
        if (GameObject* object = badge.Get()) LibraryBase::Inactive(object);
}

REGISTER_COMPONENT(CampAlert, TransformBehaviour, FIELD(CampAlert, Objects));
