/*
 * Runs a human target from its registration to its death. Creation looks up the body's parts and
 * enters the human in the shared Humans list, and the beginning of play gives it its life. A hit
 * that does not kill flashes the body grey and gives the colours back through queued calls; a
 * death cancels those calls, turns the body into a ragdoll and then clears up hidden origins and
 * group members. A running copy is tied to its origin by m_origin_humanbehaviour and borrows the
 * agent and boss mark through it. The preview copy is a stripped body for the camera of the hud.
 */
#include "stage/targets/HumanBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/HumanoidNode.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/CSound.h"
#include "framework/messages/EffectBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/ui/StickBehaviour.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/PreviewCamera.h"
#include "stage/level/CinematicController.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/CombatBehaviour.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/HideAndSeekBehaviour.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/targets/RagdollJoint.h"
#include "stage/targets/UncharacterItem.h"
#include "stage/targets/WildBalanceController.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Both are static and would otherwise carry humans of one run into the next.
const bool reset = RunReset::Register([] {
    HumanBehaviour::Humans.clear();
    HumanBehaviour::current.Reset();
});

constexpr float ragdollForce = 500.0f;
constexpr float flashSeconds = 0.35f;
constexpr float removeBodySeconds = 2.0f;

// The material takes the shader and every property of `look`, keeping its own name.
void CopyLook(Material& material, const Material& look) {
    // The material object itself stays the same, so pendingRestores can go on finding it by its
    // address.
    material.shader = look.shader;
    material.color = look.color;
    material.colors = look.colors;
    material.floats = look.floats;
    material.textures = look.textures;
}

// Whether an UncharacterItem marks the object or one above it, up to the human's object.
bool KeepsItsLook(const GameObject& object, const GameObject& body) {
    // The body's own object is tested before the walk stops, so a mark there protects the whole
    // human.
    for (const ::Transform* at = &object.transform(); at; at = at->parent()) {
        if (at->gameObject().GetComponent<UncharacterItem>()) return true;
        if (&at->gameObject() == &body) break;
    }
    return false;
}

// One infinite or NaN axis is enough to fail.
bool IsFinite(Vector3 value) { return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z); }

// The forward of the main camera rig's raw camera; zero without one.
Vector3 LineOfSight() {
    CameraBehaviour* rig = FrameworkBase::Camera();
    ::Transform* raw = rig ? rig->GetRawCameraTransform() : nullptr;
    // With a zero vector the ragdoll falls without a push.
    return raw ? raw->forward() : Vector3(0.0f);
}

// Game behaviours on a preview copy would act for a human the copy does not have.
template <class T>
void StripAll(GameObject& copy) {
    // Passing true reaches components on switched-off children as well.
    for (T* component : copy.GetComponentsInChildren<T>(true)) Object::DestroyImmediate(component);
}

}  // namespace

// --- registry -----------------------------------------------------------------

int HumanBehaviour::GetLifes() {
    // Hidden members of a group are alive but not active: a group of five with one in view counts
    // as one.
    return static_cast<int>(std::count_if(Humans.begin(), Humans.end(), [](const Ref<HumanBehaviour>& human) {
        return human && human->IsLife() && human->IsActive();
    }));
}

bool HumanBehaviour::IsLifes() {
    // The current human counts even while it is switched off, so this can be true when GetLifes
    // gives 0.
    if (HumanBehaviour* human = current.Get(); human && human->IsLife()) return true;
    return GetLifes() > 0;
}

void HumanBehaviour::SetCurrent(HumanBehaviour* human) {
    // Null is ignored, so the last human set stays current.
    if (human) current = human;
}

bool HumanBehaviour::IsOutline() {
    return std::any_of(Humans.begin(), Humans.end(), [](const Ref<HumanBehaviour>& human) {
        // The answer comes from the isHint mark, not from whether an outline is switched on.
        return human && human->IsLife() && human->IsActive() && human->isHint;
    });
}

// --- life cycle -----------------------------------------------------------------

void HumanBehaviour::OnCreated() {
    // LifeBar, Combat and GetLifebar call this themselves when they are used before creation, so
    // it has to stand being called again.
    if (m_transform) return;
    TargetBehaviour::OnCreated();
    m_renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    m_hips = GetComponentInChildren<HumanoidHips>();
    m_head = GetComponentInChildren<HumanoidHead>();
    m_animator = GetComponentInChildren<AnimatorBehaviour>();
    m_outline = GetComponentInChildren<MeshOutline>();
    m_hideseek = GetComponentInChildren<HideAndSeekBehaviour>();
    m_combine_human_behaviour = GetComponent<CombineHumanBehaviour>();
    // The bar may be switched off at this moment, so inactive children are searched too.
    m_lifebar = GetComponentInChildren<HumanLifeBehaviour>(true);
    // Restore brings the human back to this pose.
    origin_transform.Set(m_transform.Get());
    // A second entry would make GetLifes count the human twice.
    if (std::find(Humans.begin(), Humans.end(), Ref<HumanBehaviour>(this)) == Humans.end()) Humans.emplace_back(this);
    MarkBossLevel();
    PatternInitialize();
}

void HumanBehaviour::MarkBossLevel() {
    // Reads the mark on the combine component; the boss field alone does not mark the level.
    if (m_combine_human_behaviour && m_combine_human_behaviour->isBoss)
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->SetBoss(true);
}

void HumanBehaviour::OnBegin() {
    TargetBehaviour::OnBegin();
    // OnDestroyed looks at this: a human that never began leaves the agent alone and asks for no
    // cinematic check.
    isBegun = true;
    if (m_switchObject) m_switchObject->SetActive(false);
    if (fLifeMax != 0.0f) return;   // a copy carries its origin's life
    SetStartingLife();
}

void HumanBehaviour::SetStartingLife() {
    WildBalanceController* balance = WildBalanceController::Get();
    if (!ABTest::CombatUpgrade) {
        // Without a balance controller the life set on the human stays (1 by default).
        if (balance) fLife = balance->AB2_EnemyLife;
    } else {
        const int level = GameBehaviour::GetLevelIndex(true);
        // The integer division raises life in steps of five levels: levels 0 to 4 give 1.0, 5 to 9
        // give 1.5 and level 12 gives 2.0. With a balance controller it grows at each level
        // instead.
        fLife = balance ? balance->DefaultEnemyLife + balance->EnemyLifeUpPerLevel * static_cast<float>(level)
                        : 1.0f + 0.5f * static_cast<float>(level / 5);
    }
    // The weight goes in before the maximum is taken, so the bar starts full: 2.0 with a weight of
    // 1.5 gives 3.0 of 3.0.
    if (CombineHumanBehaviour* combine = m_combine_human_behaviour.Get()) fLife *= combine->LifeWeight;
    fLifeMax = fLife;
}

void HumanBehaviour::Tick() {
    MeshOutline* outline = m_outline.Get();
    if (!outline || !outline->enabled()) return;
    // The remainder runs from 0 up to 2 and is cut to 0 or 1, so the outline is white for one
    // second and black for the next. At 5.3 seconds it is 1.3, cut to 1: black.
    const bool white = static_cast<int>(std::fmod(Time::time, 2.0f)) == 0;
    outline->color = white ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 1.0f};
}

// The mark can arrive after creation, when HideAndSeekBehaviour::OnBegin spreads it over a group,
// so it is passed on once more when the human is switched off.
void HumanBehaviour::OnDeactivated() { MarkBossLevel(); }

void HumanBehaviour::OnDestroyed() {
    TargetBehaviour::OnDestroyed();
    if (GameObject* copy = m_duplication.Get()) {
        // A preview copy has no human; a dead fighting copy stays as a corpse.
        HumanBehaviour* copied = copy->GetComponentInChildren<HumanBehaviour>(true);
        // The copy goes when it holds no human or a living one.
        if (!copied || copied->IsLife()) LibraryBase::Destroy(copy);
    }
    HumanNavmeshBehaviour* agent = isBegun ? Agent(true) : nullptr;
    // The agent may be the origin's and may by now serve another human, so it is destroyed just
    // when it still names this one.
    if (agent && agent->m_human.Raw() == this) LibraryBase::Destroy(&agent->gameObject());
    std::erase_if(Humans, [this](const Ref<HumanBehaviour>& human) { return human.Raw() == this || !human; });
    // The check waits 5 seconds after the human has gone.
    if (CinematicController* cinematic = CinematicController::Get(); cinematic && isBegun)
        MessageQueue::ON(Callback(cinematic, &CinematicController::funcCheck), {}, {}, 5.0f);
}

// --- rounds, outline, preview ------------------------------------------------------

void HumanBehaviour::Startup() {
    PreviewDuplication();
    if (m_switchObject) m_switchObject->SetActive(false);
}

void HumanBehaviour::Switch() {
    // The switch object, hidden since the start, takes the human's place.
    if (m_switchObject) m_switchObject->SetActive(true);
    LibraryBase::Destroy(&gameObject());
}

void HumanBehaviour::Outline(bool option) {
    // Tick recolours an enabled outline, so this starts and stops the blinking too.
    if (MeshOutline* outline = m_outline.Get()) outline->SetEnabled(option);
}

void HumanBehaviour::PreviewDuplication() {
    // A new round's copy replaces the last preview copy (one without a human in it).
    if (GameObject* previous = m_duplication.Get(); previous && !previous->GetComponentInChildren<HumanBehaviour>(true))
        LibraryBase::Destroy(previous);
    ::Transform* copy = LibraryBase::Create(&gameObject());
    if (!copy) return;
    ::Transform& self = *Transform();
    copy->SetPosition(self.position());
    copy->SetRotation(self.rotation());
    copy->localScale = static_cast<Vector3>(self.localScale);
    GameObject& copyObject = copy->gameObject();
    // At once, so that the copy is never counted among the humans.
    if (HumanBehaviour* human = copyObject.GetComponentInChildren<HumanBehaviour>(true))
        Object::DestroyImmediate(human);
    StripAll<PatternBehaviour>(copyObject);
    StripAll<HideAndSeekBehaviour>(copyObject);
    StripAll<CombatBehaviour>(copyObject);
    StripAll<HumanNavmeshBehaviour>(copyObject);
    // Nothing of the body either: the copy stands where the human does, and its
    // colliders would catch shots and the human's own ragdoll.
    StripAll<RagdollJoint>(copyObject);
    StripAll<Collider>(copyObject);
    StripAll<HumanLifeBehaviour>(copyObject);
    Material* preview = Resources::Load<Material>("Materials/Preview");
    for (::Renderer* renderer : copyObject.GetComponentsInChildren<::Renderer>(true)) {
        // One slot at least, so that a renderer with an empty material list also gets the preview
        // material.
        std::vector<Ref<Material>> slots(std::max<size_t>(1, renderer->sharedMaterials.size()), Ref<Material>(preview));
        renderer->SetMaterials(slots);
    }
    // The preview camera draws this layer alone, which keeps the rest of the level out of its
    // picture.
    LibraryBase::SetLayer(copy, LAYER::PREVIEW);
    HumanoidNode* hips = copyObject.GetComponentInChildren<HumanoidHips>(true);
    HumanoidNode* head = copyObject.GetComponentInChildren<HumanoidHead>(true);
    // The camera looks at the middle of the body: hips at height 1.0 and head at 1.6 give 1.3. If
    // either node is missing, it looks at a point 0.35 above the copy's position.
    const Vector3 lookAt = hips && head ? (hips->transform().position() + head->transform().position()) * 0.5f
                                        : copy->position() + Vector3(0.0f, 0.35f, 0.0f);
    CreatePreviewCamera(copy, lookAt);
    // Stored last, so that the next round and OnDestroyed can find the copy and remove it.
    m_duplication = &copyObject;
}

void HumanBehaviour::CreatePreviewCamera(::Transform* target, Vector3 position) {
    if (!target) return;
    PreviewBehaviour* widget = InterfaceEventListener::Preview();
    // Without the widget there is no place to show the picture, so no camera is made.
    if (!widget) return;
    GameObject& holder = GameObject::Create("PreviewCamera");
    ::Transform& place = holder.transform();
    // As a child of the copy the camera goes when the copy does.
    place.SetParent(target, false);
    if (CameraBehaviour* rig = FrameworkBase::Camera(); rig && rig->GetRawCameraTransform())
        place.SetPosition(rig->GetRawCameraTransform()->position());
    place.localScale = Vector3(1.0f);
    // The turn depends on the position, so it comes after the move to the main camera's place.
    place.LookAt(position, place.up());

    Camera& camera = holder.AddComponent<Camera>();
    // The texture has the size of the widget, so the picture is not stretched.
    RenderTexture* texture =
        RenderTexture::Create(static_cast<int>(widget->Width()), static_cast<int>(widget->Height()), 0, "Preview");
    camera.targetTexture = texture;
    widget->Set(texture);
    // White leaves the colours of the texture as they are.
    if (RawImage* image = widget->Image()) image->color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = widget->defaultColor;
    camera.cullingMask = LAYER::Bit(LAYER::PREVIEW);
    camera.orthographic = true;
    camera.orthographicSize = 2.0f;
    // An orthographic view may begin behind its camera: this one reaches from 10 units back to
    // 1000 ahead.
    camera.nearClipPlane = -10.0f;
    camera.farClipPlane = 1000.0f;
    target->gameObject().AddComponent<PreviewCamera>();
}

void HumanBehaviour::Restore() {
    ::Transform* self = Transform();
    // Position and rotation go back; the scale stays as it is.
    self->SetPosition(origin_transform.position);
    self->SetRotation(origin_transform.rotation);
}

// Looks at the human's own object. Pattern searches the children as well if this finds nothing.
void HumanBehaviour::PatternInitialize() { m_pattern = GetComponent<PatternBehaviour>(); }

// --- accessors -------------------------------------------------------------------

Vector3 HumanBehaviour::GetHipsPosition() {
    HumanoidNode* hips = m_hips.Get();
    // Zero stands for missing hips, and a caller can't tell it from a real position at the world's
    // centre.
    return hips ? hips->GetPosition() : Vector3(0.0f);
}

std::string HumanBehaviour::GetCombineIndex() const {
    const CombineHumanBehaviour* combine = m_combine_human_behaviour.Get();
    // An empty key makes the hide and seek groups fall back on comparing looks.
    return combine ? combine->nIndex : std::string();
}

bool HumanBehaviour::IsHidePosition() const {
    const CombineHumanBehaviour* combine = m_combine_human_behaviour.Get();
    return combine && combine->isHidePosition;
}

bool HumanBehaviour::IsBoss(bool includeCombine) const {
    if (boss) return true;
    if (!includeCombine) return false;
    // A copy reads the combine mark of its origin, so it stays a boss while it runs. If the origin
    // has gone, the copy's own boss field is what counts.
    const HumanBehaviour* owner = IsOrigin() ? this : m_origin_humanbehaviour.Get();
    const CombineHumanBehaviour* combine = owner ? owner->m_combine_human_behaviour.Get() : nullptr;
    return combine && combine->isBoss;
}

void HumanBehaviour::Set(HumanNavmeshBehaviour* agent) {
    // Null is ignored, so an agent once set can't be cleared here. The overload for the combat
    // behaviour does take null.
    if (agent) m_agent = agent;
}

void HumanBehaviour::Set(CombatBehaviour* combatbehaviour) { m_combatbehaviour = combatbehaviour; }

HumanNavmeshBehaviour* HumanBehaviour::Agent(bool allowOverflow) const {
    if (m_agent) return m_agent.Get();
    if (!allowOverflow) return nullptr;
    // The search goes one link up and reads the origin's own agent, not the origin of that origin.
    const HumanBehaviour* origin = m_origin_humanbehaviour.Get();
    return origin ? origin->m_agent.Get() : nullptr;
}

PatternBehaviour* HumanBehaviour::Pattern() {
    // While no pattern is found, the search is repeated at each call, so one added later is
    // noticed.
    if (!m_pattern) m_pattern = GetComponentInChildren<PatternBehaviour>(true);
    return m_pattern.Get();
}

bool HumanBehaviour::IsCombat() {
    // Caches what it finds, and Combat then returns it without a search of its own.
    if (!m_combatbehaviour) m_combatbehaviour = GetComponent<CombatBehaviour>();
    return static_cast<bool>(m_combatbehaviour);
}

CombatBehaviour* HumanBehaviour::Combat() {
    if (!m_transform) OnCreated();
    return m_combatbehaviour.Get();
}

bool HumanBehaviour::IsMove() const {
    const HumanNavmeshBehaviour* agent = Agent(true);
    return agent && agent->IsMove();
}

// --- life ------------------------------------------------------------------------

void HumanBehaviour::Life(float value, bool allowUpdate) {
    // The value is signed: -2 on a life of 0.5 stops at 0. There is no upper limit, and reaching 0
    // does not start the death here; that is the work of funcDead.
    fLife = std::max(fLife + value, 0.0f);
    if (allowUpdate) LifeUpdate();
}

// A ragdoll counts as dead even if some life is left in fLife.
bool HumanBehaviour::IsLife() { return !isRagdoll && isLife && fLife > 0.0f; }

float HumanBehaviour::GetLifeNormalize() const { return LibraryBase::Divide(fLife, fLifeMax); }

void HumanBehaviour::LifeUpdate() {
    // A living human keeps at least a sliver of bar: 0.05 of 20 is 0.0025 and is drawn as 0.01. An
    // empty fill is kept for the dead, whose bar is then hidden.
    if (Image* fill = m_life_fillAmount.Get())
        fill->SetFillAmount(fLife <= 0.0f ? 0.0f : std::max(LibraryBase::Divide(fLife, fLifeMax), 0.01f));
    if (fLife <= 0.0f) LifeBar(false);
}

void HumanBehaviour::LifeBar(bool option, float fInactiveTime) {
    if (!m_transform) OnCreated();
    HumanLifeBehaviour* bar = m_lifebar.Get();
    if (!bar) return;
    if (!option) {
        bar->Inactive();
        return;
    }
    bar->Active();
    // A negative time leaves the bar's own timing alone. The time is set after Active, so the
    // given value has the last word.
    if (fInactiveTime >= 0.0f) bar->SetInactiveTime(fInactiveTime);
}

HumanLifeBehaviour* HumanBehaviour::GetLifebar() {
    if (!m_transform) OnCreated();
    return m_lifebar.Get();
}

// --- hits ------------------------------------------------------------------------

bool HumanBehaviour::OnHit(RaycastHit hit) {
    // If the base refuses the hit, nothing below happens.
    if (!TargetBehaviour::OnHit(hit, true)) return false;
    const bool wild = CGame::IsWild();
    // A living boss that is still the origin sets its copy going: after 0.5 seconds the copy's
    // fighter reacts and smoke rises, and after 1.0 the copy slips away to another spot. A call
    // from funcDead skips this, because the body is a ragdoll by then.
    if (boss && IsLife() && wild && IsOrigin() && m_duplication) {
        GameObject& copy = *m_duplication;
        if (CombatBehaviour* fighter = copy.GetComponentInChildren<CombatBehaviour>())
            MessageQueue::ON(Callback(fighter, &CombatBehaviour::funcBossHit), {}, {}, 0.5f);
        if (HumanBehaviour* runner = copy.GetComponentInChildren<HumanBehaviour>())
            MessageQueue::ON(Callback(runner, &HumanBehaviour::funcBossHideAndSeek), {}, {}, 1.0f);
        MessageQueue::ON(Callback(this, &HumanBehaviour::funcBossSmoke), {}, {}, 0.5f);
    }
    if (!wild) return true;
    HitMotion();
    // The snapshots must be taken before Grayscale paints the body, or grey would be what comes
    // back.
    MaterialRestore(flashSeconds);
    Grayscale();
    // A human that runs or fights keeps doing so; the pattern reacts when it does neither.
    if (PatternBehaviour* pattern = Pattern(); pattern && !IsMove() && !IsCombat()) pattern->ON(true);
    return true;
}

void HumanBehaviour::Hit(RaycastHit hitInfo, bool instantlyDestroy) {
    // Leads straight to the death, whatever life is left.
    funcDead(Var::Box(hitInfo), Var::Box(instantlyDestroy));
}

void HumanBehaviour::funcDead(Var wParam, Var lParam) {
    if (!IsAlive()) return;
    // A body already dead is not killed again: no second sound, triggers or boss chain.
    const bool firstDeath = !isRagdoll;
    if (firstDeath) {
        // A running animator would go on posing the bones against the ragdoll.
        if (AnimatorBehaviour* animator = m_animator.Get()) animator->OFF();
        // The body stays grey: a flash under way gives no colours back.
        ForgetPendingRestores();
        Grayscale();
        Blood();
        Ragdoll();
        Trace::Line("human-dead %s", name().c_str());
    }
    if (wParam.Is<RaycastHit>()) {
        const RaycastHit hit = wParam.As<RaycastHit>();
        EffectBase::ON(hit.point, "Impact");
        OnHit(hit);   // only refreshes the live-target counter: the body is a ragdoll now
    }
    if (firstDeath) Sound::ON(std::string("Sounds/Death"), 1.0f, 0.0f);
    if (lParam.Is<bool>() && lParam.As<bool>()) {
        const Callback destroy(this, &HumanBehaviour::funcDestroy);
        // A body hit again within the 2 seconds keeps its first removal call and gets no second
        // one.
        if (!MessageQueue::Is(destroy)) MessageQueue::ON(destroy, {}, {}, removeBodySeconds);
    }
    // For a copy this includes the mark of its origin, so killing the running copy clears the boss
    // as well.
    if (IsBoss(true))
        if (StageBehaviour* stage = StageBehaviour::Get()) stage->BossClear();
    InterfaceEventListener::TargetInfo();
    // Hitting the body again does not switch on triggers that have gone off since.
    if (firstDeath)
        for (const Ref<Behaviour>& trigger : Triggers)
            if (Behaviour* component = trigger.Get()) component->SetEnabled(true);
    if (ABTest::Combat) {
        isLife = false;
        fLife = 0.0f;
        if (boss && firstDeath) {
            // The loop works on a copy of the list, because deaths can destroy humans and
            // OnDestroyed erases them from Humans. The chain ends by itself: a body is a ragdoll
            // before it looks for others, so two bosses do not kill each other in turn.
            const std::vector<Ref<HumanBehaviour>> others = Humans;
            for (const Ref<HumanBehaviour>& other : others)
                if (HumanBehaviour* human = other.Get(); human && human != this && human->IsLife() && human->IsActive())
                    human->funcDead();
        }
    }
    // The origin was switched off when its copy began to run; with the copy dead, nobody is left
    // to come back to it.
    if (HumanBehaviour* origin = m_origin_humanbehaviour.Get(); origin && !origin->IsActive())
        LibraryBase::Destroy(&origin->gameObject());
    if (HideAndSeekBehaviour* spot = m_hideseek.Get()) {
        // The members still hidden are look-alikes of the person who just died, so they go too.
        // Those in view and those already ragdolls stay.
        const std::vector<Ref<HumanBehaviour>> group = spot->HideSeekGroup;
        for (const Ref<HumanBehaviour>& member : group)
            if (HumanBehaviour* human = member.Get(); human && !human->IsActive() && !human->IsRagdoll())
                LibraryBase::Destroy(&human->gameObject());
    }
    if (StickBehaviour* circle = InterfaceEventListener::GetHintCircle())
        if (circle->gameObject().activeInHierarchy() && m_hips && circle->Target() == &m_hips->transform())
            circle->gameObject().SetActive(false);
}

std::vector<Material*> HumanBehaviour::BodyMaterials() {
    std::vector<Material*> found;
    const GameObject& body = gameObject();
    for (::Renderer* renderer : body.GetComponentsInChildren<::Renderer>()) {
        const GameObject& object = renderer->gameObject();
        // Particle effects and marked objects keep their look, both in the flash and in death.
        if (object.GetComponent<ParticleSystem>() || KeepsItsLook(object, body)) continue;
        for (Material* material : renderer->materials())
            if (material) found.push_back(material);
    }
    return found;
}

void HumanBehaviour::Grayscale() {
    const Material* dead = Resources::Load<Material>("Materials/Dead_Human");
    // Without the material the body keeps its colours.
    if (!dead) return;
    for (Material* material : BodyMaterials()) CopyLook(*material, *dead);
}

void HumanBehaviour::MaterialRestore(float value) {
    // Each material gets a snapshot and a queued call that copies it back. A new hit restarts the
    // wait: hits at 0 and 0.2 seconds with a delay of 0.35 give the colours back at 0.55, not at
    // 0.35.
    const Callback restore(this, &HumanBehaviour::funcMaterialRestore);
    // Entries whose material or snapshot has gone could match nothing any more.
    std::erase_if(pendingRestores, [](const PendingRestore& entry) { return !entry.material || !entry.snapshot; });
    for (Material* material : BodyMaterials()) {
        auto pending = std::find_if(pendingRestores.begin(), pendingRestores.end(),
                                    [material](const PendingRestore& entry) { return entry.material.Raw() == material; });
        Ref<Material> snapshot;
        if (pending != pendingRestores.end()) {
            // The material is grey from the flash under way: its true colours are in that snapshot.
            snapshot = pending->snapshot;
            // The call is cancelled with the same pair it was queued with, and queued again below
            // with the full delay.
            MessageQueue::Cancel(restore, Var::Box(pending->material), Var::Box(snapshot));
        } else {
            snapshot = Material::Create(*material, material->name + " (Snapshot)");
            // Remembered so that a later hit can reuse the snapshot and a death can cancel the
            // call.
            pendingRestores.push_back({Ref<Material>(material), snapshot});
        }
        MessageQueue::ON(restore, Var::Box(Ref<Material>(material)), Var::Box(snapshot), value);
    }
}

void HumanBehaviour::ForgetPendingRestores() {
    const Callback restore(this, &HumanBehaviour::funcMaterialRestore);
    // The calls have to be cancelled before the list is cleared, since the list holds the pairs
    // that identify them.
    for (const PendingRestore& entry : pendingRestores)
        MessageQueue::Cancel(restore, Var::Box(entry.material), Var::Box(entry.snapshot));
    pendingRestores.clear();
}

void HumanBehaviour::funcMaterialRestore(Var wParam, Var lParam) {
    const Ref<Material> material = wParam.As<Ref<Material>>();
    const Ref<Material> snapshot = lParam.As<Ref<Material>>();
    // The entry goes first, even if the material has gone, so the next hit takes a fresh snapshot.
    std::erase_if(pendingRestores, [&](const PendingRestore& entry) {
        return entry.material.Raw() == material.Raw() || !entry.material || !entry.snapshot;
    });
    // Either may have gone with its renderer while the call waited.
    if (!material || !snapshot) return;
    CopyLook(*material, *snapshot);
}

void HumanBehaviour::Blood(Vector3 position) {
    const std::vector<ParticleSystem*> own = gameObject().GetComponentsInChildren<ParticleSystem>();
    if (!own.empty()) {
        // The list already holds the nested systems, so each one plays without its children.
        for (ParticleSystem* system : own) system->Play(false);
        return;
    }
    // A position at zero, to within about 0.00001 units, means that none was given; the blood then
    // starts 1 unit above the human's own position.
    if (glm::dot(position, position) < 1e-10f) position = Transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    if (::Transform* blood = EffectBase::ON(position, "Effects/Blood")) blood->localScale = Vector3(0.35f);
}

void HumanBehaviour::Ragdoll() {
    const std::vector<RagdollJoint*> parts = gameObject().GetComponentsInChildren<RagdollJoint>();
    // The body is thrown along the player's line of sight: a forward of (0, 0, 1) gives a push of
    // (0, 0, 500).
    const Vector3 push = LineOfSight() * ragdollForce;
    RagdollJoint::Join(parts, push);
    // From here on IsLife is false, which OnHit and the boss chain in funcDead rely on. It is set
    // even when the body has no joints.
    isRagdoll = true;
}

void HumanBehaviour::funcDestroy(Var, Var) {
    if (IsAlive()) LibraryBase::Destroy(&gameObject());
}

void HumanBehaviour::OnPuase() {
    TargetBehaviour::OnPuase();
    // Legacy animations have no playback to stop: switching them off holds them.
    for (const ::Transform* at = transform().parent(); at; at = at->parent()) {
        for (Animation* animation : at->gameObject().GetComponents<Animation>()) animation->SetEnabled(false);
        for (::Animator* animator : at->gameObject().GetComponents<::Animator>()) animator->speed = 0.0f;
    }
    for (Animation* animation : GetComponentsInChildren<Animation>()) animation->SetEnabled(false);
    for (::Animator* animator : GetComponentsInChildren<::Animator>()) animator->speed = 0.0f;
    if (HumanNavmeshBehaviour* agent = Agent(true)) {
        if (NavMeshAgent* navigation = agent->Agent()) navigation->SetEnabled(false);
        agent->Enable(false);
        // The agent is not just paused: its object is destroyed, so the run does not go on from
        // here.
        LibraryBase::Destroy(&agent->gameObject());
    }
}

void HumanBehaviour::HitMotion() {
    if (AnimatorBehaviour* animator = m_animator.Get()) animator->Trigger("Hit");
}

void HumanBehaviour::funcHitMotion(Var, Var) { HitMotion(); }

void HumanBehaviour::funcBossSmoke(Var, Var) { EffectBase::ON(Transform()->position(), "Effects/BossSmoke"); }

void HumanBehaviour::funcBossHideAndSeek(Var, Var) {
    HideAndSeekBehaviour* spot = m_hideseek.Get();
    if (!spot) return;
    // ON sets up an ordinary run, and the lines below finish it at once: the boss vanishes from
    // one spot and stands at the other.
    HumanBehaviour* runner = spot->ON(IsOrigin(), false);
    if (!runner) return;
    HumanNavmeshBehaviour* agent = runner->Agent(true);
    if (!agent) return;
    // A destination that is not finite is no place to stand, so the runner then stays where it is.
    if (const Vector3 destination = agent->GetDestination(); IsFinite(destination))
        runner->Transform()->SetPosition(destination);
    // The agent is switched off before Arrive, after its destination has been read.
    agent->gameObject().SetActive(false);
    if (CombatBehaviour* fighter = runner->GetComponentInChildren<CombatBehaviour>()) LibraryBase::Destroy(fighter);
    agent->Arrive();
}

// fLifeMax can come from the data: any value but 0 keeps OnBegin from working out a starting life,
// and fLife then stays as given.
REGISTER_COMPONENT(HumanBehaviour, TargetBehaviour, FIELD(HumanBehaviour, fLife), FIELD(HumanBehaviour, fLifeMax),
                   FIELD(HumanBehaviour, m_life_fillAmount), FIELD(HumanBehaviour, m_gun),
                   FIELD(HumanBehaviour, isHint), FIELD(HumanBehaviour, m_switchObject),
                   FIELD(HumanBehaviour, Triggers), FIELD(HumanBehaviour, boss));
