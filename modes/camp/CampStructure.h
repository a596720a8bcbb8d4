#pragma once
// One camp structure (a building, a fence, a prop), invisible until it is paid for.
// Its area offers it with a coin marker, on which the character standing in its
// trigger pays the price in steps, or a video marker, which fills while the
// character stands on it and asks for a video that builds it for free. The amount
// paid is stored at every step under ID(); once built, ID() + ".collected" is 1.

#include "framework/components/TransformBehaviour.h"

#include <string>

class CampStick;
class Sprite;
struct SdkPlacement;

class CampStructure : public TransformBehaviour {
public:
    int nCost = 100;          // the gold price
    bool isActive = false;    // built
    Ref<Sprite> m_sprite;     // the picture on its markers
    int nPut = 0;             // amount paid so far
    Ref<CampStick> m_stick;   // the coin marker, made on demand
    Ref<CampStick> m_stickAd; // the video marker, made on demand

    // "Camp.Put." + the parent object's name + "." + its own name (made once: the pay
    // steps read it several times a second).
    [[nodiscard]] const std::string& ID() const;
    // The price in the camp's currency: a tenth (whole part) under camp coins.
    [[nodiscard]] int Cost() const;
    // Paid in full as stored, or stored as built.
    [[nodiscard]] bool IsCollected() const;
    [[nodiscard]] bool IsActive() const { return isActive; }
    // Pays `value` into the structure; false (nothing changes) when refused.
    bool Put(int value);
    [[nodiscard]] int Put() const { return nPut; }
    // The amount stored as paid.
    [[nodiscard]] int GetSaveGold() const;
    // Makes the markers it lacks.
    void StickCreate();
    // The coin marker's cost and fill target from the amount paid.
    void StickRefresh();
    // Builds it with a bounce and lets its area offer the next markers.
    void StickActive();
    // The build itself: markers gone, renderers on, colliders gone, stored as built.
    void Active();
    // The video marker exists and is active in the hierarchy.
    [[nodiscard]] bool IsAd() const;
    // Fills the video marker by the frame's time; a full one asks for the video.
    bool AdPut(bool interpolation = false);
    // Empties the video marker of an unbuilt structure.
    bool AdReset();
    // The video's reward: stored as paid, then built.
    void OnReward(const SdkPlacement& placement);
    [[nodiscard]] CampStick* Stick() const { return m_stick.Get(); }
    [[nodiscard]] CampStick* StickAd() const { return m_stickAd.Get(); }
    // Shows the coin marker or the video marker, hiding the other.
    void ShowAd(bool ad);

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    mutable std::string id;   // ID(), once made
    CampStick* MakeStick(const char* source);
    void FlyCoin();
};
