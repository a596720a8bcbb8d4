#pragma once
// A mole of the mole minigame. Raised by its controller, it rises out of its hole
// over 1/3 s showing its points, stays up 5 s and sinks again, hiding itself (its
// object inactive) below. A hit scores it, shakes it, gives it its dead look and
// sends every other raised mole down unscored, so one wave scores at most once.
//
// Phases: IN (rising), OUT (up, then sinking); the phase stays OUT while hidden.

#include "framework/data/tagState.h"
#include "framework/tweens/FadeBehaviour.h"
#include "stage/targets/TargetBehaviour.h"

#include <vector>

class Material;
class Renderer;
class Text;
class VibrateBehaviour;

namespace Minigame::Mole {

class Mole : public TargetBehaviour {
public:
    // The moles whose object is active (joined on activation, left on deactivation).
    static inline std::vector<Ref<Mole>> Actives;

    Ref<VibrateBehaviour> m_vibrate;   // the shake on or below it, found at creation
    tagState state;                    // the phase, an ACTION
    float fStart = -3.0f;              // local y of the hidden place
    float fEnd = 0.0f;                 // local y of the raised place; set in content
    float fLerp = 0.0f;                // progress of the current move, 0..1
    float fSpeed = 3.0f;               // progress per second
    float fPow = 2.0f;                 // easing power
    float delay = 0.0f;                // seconds before the move goes on
    std::vector<Ref<Material>> AliveMaterials;   // copies of its renderer's materials, taken at the level start
    std::vector<Ref<Material>> DeadMaterials;    // set in content: the dead look, one per renderer material
    Ref<Text> m_score;                 // the points' text on or below it, found at creation; may be empty

    void OnCreated() override;
    // Registers, keeps its alive look, goes below and hides.
    void OnBegin() override;
    using TargetBehaviour::OnHit;
    bool OnHit(RaycastHit hit) override;

    // Raises the mole: progress 0, phase IN, its object active, alive, the frame step on.
    void ON();
    // Progress 0 unless already OUT, phase OUT.
    void Out();
    // Every raised live mole goes down at once, dead.
    static void AllOut();
    [[nodiscard]] bool IsAction() const;
    [[nodiscard]] ACTION GetAction() const;
    [[nodiscard]] tagState& State() { return state; }
    void SetAction(ACTION action);

protected:
    void Tick() override;
    // The alive look back, the points shown, and it joins Actives.
    void OnActivated() override;
    void OnDeactivated() override;

private:
    // Copies shader and properties of each material of the list into the renderer's own.
    void Dress(const std::vector<Ref<Material>>& look);
    void SetLocalY(float y);

    Ref<Renderer> body;   // the first renderer on or below it
};

}  // namespace Minigame::Mole
