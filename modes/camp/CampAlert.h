#pragma once
// The HUD's camp alert badges, which tell the player that a camp structure could be
// paid for, and the cost table of the camp's structures they are judged by. While the
// camp itself is on (always, in this game) the badges stay hidden.

#include "framework/components/TransformBehaviour.h"

#include <string>
#include <utility>
#include <vector>

class GameObject;

class CampAlert : public TransformBehaviour {
public:
    // Set at creation and never cleared: a destroyed badge controller reads as none.
    static inline Ref<CampAlert> This;
    // The cost of each structure by the part of its ID after "Camp.Put.", in table order.
    std::vector<std::pair<std::string, int>> Datas;
    std::vector<Ref<GameObject>> Objects;   // the badges

    void OnCreated() override;

    // The table: areas 01 to 05 at 100 per area plus 30 per entry, area 06 at 500
    // plus 100 per entry.
    [[nodiscard]] static std::vector<std::pair<std::string, int>> CostTable();
    // Shows the badges when, with the camp off, some structure could be paid for.
    void Refresh();
    void Active();
    void Inactive();
};
