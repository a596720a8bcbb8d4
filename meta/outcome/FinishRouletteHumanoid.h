#pragma once
// One figure of the level-end humanoid board: it stands before a board that shows its
// gold multiplier, is outlined while the roulette's pin is over it and, once shot,
// turns grey, bleeds, plays its death state and breaks apart.

#include "framework/components/TransformBehaviour.h"

class Animator;
class GameObject;
class Renderer;

class FinishRouletteHumanoid : public TransformBehaviour {
public:
    Ref<GameObject> m_board;          // the multiplier board; its first text shows "x" + fMuliple (optional)
    float fMuliple = 1.0f;            // the figure's gold multiplier
    Ref<Renderer> m_renderer;         // the first skinned mesh renderer below, found at creation
    float defaultOutlineWidth = 6.0f; // the outline while focused; the material's own width once begun
    Ref<::Animator> m_animator;       // the first animator below, found at creation
    Ref<GameObject> m_broken;         // intact parts (active) and their broken pieces (inactive), optional

    void OnCreated() override;
    // The outline on, or off.
    void Focus();
    void Unfocus();
    // Every renderer of the figure takes the dead look, except marked items and particles.
    void Grayscale();
    // Plays every particle system of the figure.
    void Blood();
    // Hides the intact parts and throws the broken pieces.
    void Broken();
    // Turns the figure's parts into a ragdoll pushed along the view (for the death
    // animation's events).
    void Ragdoll();
    // Turns the animator off.
    void Unanimator();
    [[nodiscard]] ::Animator* Animator() const { return m_animator.Get(); }
    // The board's text for a multiplier: "x2.0", "x1.5".
    [[nodiscard]] static std::string MultipleText(float value);

protected:
    void OnBegin() override;

private:
    void SetOutline(float width);
};
