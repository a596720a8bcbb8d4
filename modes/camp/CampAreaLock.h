#pragma once
// The lock of one camp area: closed (its object active) until the player has cleared
// `unlockLevel` levels. Its texts and fills show the progress toward it.

#include "framework/components/TransformBehaviour.h"

#include <vector>

class CampArea;
class Collider;
class Image;
class PointerEventData;
class Text;

class CampAreaLock : public TransformBehaviour {
public:
    int unlockLevel = 0;                 // cleared levels that open the area
    Ref<CampArea> m_area;                // set by the area the lock closes
    std::vector<Ref<Image>> FillAmounts; // progress fills
    std::vector<Ref<Text>> Level1s;      // the cleared count
    std::vector<Ref<Text>> Level2s;      // unlockLevel
    std::vector<Ref<Text>> Level3s;      // "LEVEL n CLEAR"
    Ref<Collider> m_collider;            // the locked space

    // Opens the area: hides the lock when `inactive`, then the area offers its markers.
    void Unlock(bool inactive = true);
    // Whether the other collider's box meets the locked space, or its position lies in it.
    [[nodiscard]] bool Intersect(const Collider* other) const;
    // A pointer event of the lock's object may be bound here; it does nothing.
    void OnClick(PointerEventData* eventData);

protected:
    void OnBegin() override;
};
