/*
 * Controls the look and the death of one figure on the board. Creation finds its renderer and
 * animator, and the start writes the board's text and reads the outline width that Focus later
 * restores. The death is split into independent steps, Grayscale, Blood and Broken, which a caller
 * runs together; Ragdoll and Unanimator stand apart from them. Missing optional parts, such as
 * board, material or broken pieces, make a step do nothing.
 */
#include "meta/outcome/FinishRouletteHumanoid.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/Ungrayscale.h"
#include "framework/data/LibraryBase.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/targets/RagdollJoint.h"
#include "stage/targets/UncharacterItem.h"

#include <charconv>
#include <string>

namespace {

constexpr const char* kOutline = "_Outline";
constexpr float kRagdollForce = 500.0f;

// Whether a marker that keeps the own look sits on the object or above it, up to the figure.
bool KeepsItsLook(const GameObject& object, const GameObject& figure) {
    // The figure itself is tested before the walk ends, so a marker on it spares all of its
    // renderers.
    for (const ::Transform* at = &object.transform(); at; at = at->parent()) {
        const GameObject& each = at->gameObject();
        if (each.GetComponent<Ungrayscale>() || each.GetComponent<UncharacterItem>()) return true;
        if (&each == &figure) break;
    }
    return false;
}

}  // namespace

std::string FinishRouletteHumanoid::MultipleText(float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, ignores the locale and
    // adds no terminator, so the string's end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // A whole number comes out bare: 2 gives "2" and becomes "x2.0", while 1.5 stays "x1.5". A
    // text with an exponent is left alone, as a suffix would spoil the number.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return "x" + text;
}

void FinishRouletteHumanoid::OnCreated() {
    TransformBehaviour::OnCreated();
    m_renderer = GetComponentInChildren<SkinnedMeshRenderer>(true);
    m_animator = GetComponentInChildren<::Animator>(true);
}

void FinishRouletteHumanoid::OnBegin() {
    if (GameObject* board = m_board.Get())
        if (Text* text = board->GetComponentInChildren<Text>(true)) text->text = MultipleText(fMuliple);
    // The material's own width wins when it has one; without it the default stands.
    if (Renderer* renderer = m_renderer.Get())
        if (const Material* material = renderer->material(); material && material->floats.contains(kOutline))
            defaultOutlineWidth = material->GetFloat(kOutline);
}

void FinishRouletteHumanoid::SetOutline(float width) {
    if (Renderer* renderer = m_renderer.Get())
        if (Material* material = renderer->material()) material->SetFloat(kOutline, width);
}

void FinishRouletteHumanoid::Focus() { SetOutline(defaultOutlineWidth); }

void FinishRouletteHumanoid::Unfocus() { SetOutline(0.0f); }

void FinishRouletteHumanoid::Grayscale() {
    const Material* dead = Resources::Load<Material>("Materials/Dead_Human");
    // Without the dead material the figure simply keeps its look.
    if (!dead) return;
    const GameObject& figure = gameObject();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) {
        const GameObject& object = renderer->gameObject();
        // Particle renderers are passed over so that the blood keeps its own colour.
        if (object.GetComponent<ParticleSystem>() || KeepsItsLook(object, figure)) continue;
        for (Material* material : renderer->materials()) {
            if (!material) continue;
            // The figure's material objects stay in place and only their contents are replaced.
            // That includes the floats, so an "_Outline" value set by Focus gives way to whatever
            // the dead material holds.
            material->shader = dead->shader;
            material->color = dead->color;
            material->colors = dead->colors;
            material->floats = dead->floats;
            material->textures = dead->textures;
        }
    }
}

void FinishRouletteHumanoid::Blood() {
    for (ParticleSystem* particles : GetComponentsInChildren<ParticleSystem>(true)) particles->Play(false);
}

void FinishRouletteHumanoid::Broken() {
    GameObject* broken = m_broken.Get();
    if (!broken) return;
    // Listed once first: what is shown below must not be taken for an intact part.
    std::vector<Ref<GameObject>> parts;
    for (Renderer* renderer : broken->GetComponentsInChildren<Renderer>(true)) parts.emplace_back(&renderer->gameObject());
    for (const Ref<GameObject>& ref : parts) {
        GameObject* part = ref.Get();
        if (!part) continue;
        // The active state alone tells an intact part from a piece, and it includes the ancestors:
        // a part below a hidden parent is handled as a piece. Pieces shown by one call are active
        // afterwards, so a second call would hide them.
        if (part->activeInHierarchy()) {
            part->SetActive(false);
            continue;
        }
        // The pieces are simple shapes, so a box stands for their hull.
        if (!part->GetComponent<Collider>()) part->AddComponent<BoxCollider>();
        // A body already on the piece is reused, keeping its settings; one is added only where
        // there is none.
        Rigidbody* body = part->GetComponent<Rigidbody>();
        if (!body) body = &part->AddComponent<Rigidbody>();
        // Each piece draws its own velocity. The y part stays within 3 while x and z reach 10, so
        // the pieces scatter mostly sideways.
        body->SetVelocity(Vector3(LibraryBase::Random(-10.0f, 10.0f), LibraryBase::Random(-3.0f, 3.0f),
                                  LibraryBase::Random(-10.0f, 10.0f)));
        part->SetActive(true);
    }
}

void FinishRouletteHumanoid::Ragdoll() {
    const std::vector<RagdollJoint*> parts = GetComponentsInChildren<RagdollJoint>();
    // Stays zero when there is no camera, so the parts are still joined but get no push.
    Vector3 push(0.0f);
    if (CameraBehaviour* rig = FrameworkBase::Camera())
        if (Camera* camera = rig->Get()) push = camera->transform().forward() * kRagdollForce;
    RagdollJoint::Join(parts, push);
}

void FinishRouletteHumanoid::Unanimator() {
    // A running animator would go on posing the bones and work against the ragdoll's physics.
    if (::Animator* animator = m_animator.Get()) animator->SetEnabled(false);
}

REGISTER_COMPONENT(FinishRouletteHumanoid, TransformBehaviour, FIELD(FinishRouletteHumanoid, m_board),
                   FIELD(FinishRouletteHumanoid, fMuliple), FIELD(FinishRouletteHumanoid, defaultOutlineWidth),
                   FIELD(FinishRouletteHumanoid, m_broken));
