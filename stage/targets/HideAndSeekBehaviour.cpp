/*
 * Keeps the shared list of hiding spots, sorts the humans into groups and moves a living human
 * from one spot to another. A spot joins the list at creation; at the start of play it gathers its
 * group from HumanBehaviour::Humans, so the humans must be registered by then, and queues the
 * hiding of its members. ON then carries a run out: it settles who runs, draws a hidden spot that
 * matches, copies life, bar and pattern across and starts the navigation agent. The groups hold
 * humans that are origins; a running copy finds its way through its origin's spot.
 */
#include "stage/targets/HideAndSeekBehaviour.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/level/LAYER.h"
#include "stage/targets/CombineHumanBehaviour.h"
#include "stage/targets/DifficultController.h"
#include "stage/targets/HumanLifeBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"
#include "stage/aim/BulletCamera.h"

#include <algorithm>

namespace {

// The list is static and would outlive the spots in it, so a run reset empties it.
const bool reset = RunReset::Register([] { HideAndSeekBehaviour::Hideseeks.clear(); });

constexpr const char* runningController = "Animators/Wild_Enemy_Animation";

bool Allowed() { return ABTest::Navmesh && CGame::AllowHideAndSeek(); }

float IdleSeconds() { return LibraryBase::Random(10.0f, 20.0f); }

// The human's bar, when it shows, with the time it has left; -1 when hidden.
float ShownBarTime(HumanBehaviour& human) {
    // A shown bar may have 0 seconds left, so hidden needs a value of its own below zero.
    HumanLifeBehaviour* bar = human.GetLifebar();
    return bar && bar->gameObject().activeInHierarchy() ? bar->GetInactiveTime() : -1.0f;
}

}  // namespace

void HideAndSeekBehaviour::OnCreated() {
    // A set m_transform marks creation as done, which makes a second call harmless.
    if (m_transform) return;
    if (!Allowed()) {
        // Leaving before the base setup keeps a disallowed spot out of Hideseeks, so no run can
        // pick it.
        SetEnabled(false);
        LibraryBase::Destroy(this);
        return;
    }
    TransformBehaviour::OnCreated();
    m_humanbehaviour = GetComponentInChildren<HumanBehaviour>();
    // FindHidePosition draws by index, so a spot listed twice would be drawn twice as often.
    if (std::find(Hideseeks.begin(), Hideseeks.end(), Ref<HideAndSeekBehaviour>(this)) == Hideseeks.end())
        Hideseeks.emplace_back(this);
    delay += IdleSeconds();
}

void HideAndSeekBehaviour::OnDestroyed() {
    // The same pass drops entries whose spot has already gone.
    std::erase_if(Hideseeks, [this](const Ref<HideAndSeekBehaviour>& spot) { return spot.Raw() == this || !spot; });
    TransformBehaviour::OnDestroyed();
}

bool HideAndSeekBehaviour::IsOrigin() const {
    const HumanBehaviour* human = m_humanbehaviour.Get();
    return human && human->IsOrigin();
}

// --- groups ------------------------------------------------------------------------

bool HideAndSeekBehaviour::Equals(HumanBehaviour* humanbehaviour1, HumanBehaviour* humanbehaviour2) {
    // The tests run from the strongest sign to the weakest: same object, combine key, boss mark,
    // then mesh and materials. A null human equals nothing, not even another null.
    if (!humanbehaviour1 || !humanbehaviour2) return false;
    if (humanbehaviour1 == humanbehaviour2) return true;
    const std::string key1 = humanbehaviour1->GetCombineIndex();
    const std::string key2 = humanbehaviour2->GetCombineIndex();
    // Two non-empty keys settle the matter alone: "a" and "b" differ even with the same mesh. If
    // one key is empty, the later tests decide.
    if (humanbehaviour1->Combine() && humanbehaviour2->Combine() && !key1.empty() && !key2.empty()) return key1 == key2;
    // Two bosses match whatever they look like.
    if (humanbehaviour1->boss && humanbehaviour2->boss) return true;
    const SkinnedMeshRenderer* renderer1 = humanbehaviour1->Renderer();
    const SkinnedMeshRenderer* renderer2 = humanbehaviour2->Renderer();
    // Two humans without a renderer match; one with and one without do not.
    if (!renderer1 || !renderer2) return renderer1 == renderer2;
    if (!renderer1->SharesMeshWith(*renderer2)) return false;
    const auto& materials1 = renderer1->sharedMaterials;
    const auto& materials2 = renderer2->sharedMaterials;
    if (materials1.size() != materials2.size()) return false;
    for (size_t i = 0; i < materials1.size(); ++i) {
        // Names are compared slot by slot, so separate material objects with the same name still
        // match. An empty slot counts as an empty name.
        const std::string name1 = materials1[i] ? materials1[i]->name : std::string();
        const std::string name2 = materials2[i] ? materials2[i]->name : std::string();
        if (name1 != name2) return false;
    }
    return true;
}

bool HideAndSeekBehaviour::Equals(HideAndSeekBehaviour* hideseek) {
    return hideseek && Equals(m_humanbehaviour.Get(), hideseek->m_humanbehaviour.Get());
}

bool HideAndSeekBehaviour::IsAllActive(const std::vector<Ref<HumanBehaviour>>& group) {
    if (group.empty()) return false;
    // Members that have been destroyed are passed over and do not make the group count as partly
    // hidden.
    return std::none_of(group.begin(), group.end(), [](const Ref<HumanBehaviour>& member) {
        return member && !member->gameObject().activeInHierarchy();
    });
}

bool HideAndSeekBehaviour::IsIncludeAlways(const std::vector<Ref<HumanBehaviour>>& group) {
    return std::any_of(group.begin(), group.end(), [](const Ref<HumanBehaviour>& member) {
        const HideAndSeekBehaviour* spot = member ? member->Hideseek() : nullptr;
        return spot && spot->always;
    });
}

void HideAndSeekBehaviour::OnBegin() {
    if (!CGame::AllowHideAndSeek()) return;
    HumanBehaviour* own = m_humanbehaviour.Get();
    if (!own) return;
    // With a key the group is everyone who has the same key; without one, Equals compares the
    // looks. Either way the spot's own human is taken in when it is an origin.
    const std::string key = own->GetCombineIndex();
    for (const Ref<HumanBehaviour>& entry : HumanBehaviour::Humans) {
        HumanBehaviour* human = entry.Get();
        if (!human || !human->IsOrigin()) continue;
        const bool member = key.empty() ? Equals(own, human) : human->GetCombineIndex() == key;
        if (!member) continue;
        if (std::find(HideSeekGroup.begin(), HideSeekGroup.end(), entry) == HideSeekGroup.end())
            HideSeekGroup.push_back(entry);
        if (own->boss) human->boss = true;
        // The boss mark on the combine component travels together with its LifeWeight, which
        // SetStartingLife multiplies into a member's life when that member begins.
        if (own->IsBoss(true) && !human->IsBoss(true))
            if (CombineHumanBehaviour* combine = human->Combine(); combine && own->Combine()) {
                combine->isBoss = true;
                combine->LifeWeight = own->Combine()->LifeWeight;
            }
    }
    // One hidden member is enough to leave the group as it stands. An empty group also fails here,
    // so the draw below has at least one index to choose from.
    if (IsAllActive(HideSeekGroup)) {
        for (const Ref<HumanBehaviour>& entry : HideSeekGroup) {
            HumanBehaviour* human = entry.Get();
            const HideAndSeekBehaviour* spot = human ? human->Hideseek() : nullptr;
            // Members marked always and those standing at a hide position stay in view; the others
            // are queued to be hidden.
            if (human && !(spot && spot->always) && !human->IsHidePosition())
                MessageQueue::Skip(Callback(&LibraryBase::funcInactive), Var::Box(Ref<GameObject>(&human->gameObject())),
                                   {}, 0.0f, 1);
        }
        if (!IsIncludeAlways(HideSeekGroup)) {
            const int pick = LibraryBase::Random(0, static_cast<int>(HideSeekGroup.size()) - 1);
            if (HumanBehaviour* chosen = HideSeekGroup[static_cast<size_t>(pick)].Get()) {
                // Names the same callback and object as the hide queued above, which takes that
                // hide back for the member picked.
                MessageQueue::Cancel(Callback(&LibraryBase::funcInactive),
                                     Var::Box(Ref<GameObject>(&chosen->gameObject())));
                chosen->gameObject().SetActive(true);
            }
        }
    }
    // A human alone in its group has nowhere to run, so its timer need not tick.
    if (HideSeekGroup.size() <= 1) SetEnabled(false);
}

void HideAndSeekBehaviour::Tick() {
    HumanBehaviour* human = m_humanbehaviour.Get();
    // As soon as one of these conditions fails the spot switches itself off, and its timer stands
    // still until something enables it again.
    const bool idle = HideSeekGroup.size() > 1 && human && human->IsOrigin() && !human->IsCombat() &&
                      !BulletCamera::ThisBulletCamera && gameObject().layer != LAYER::UNRENDER && !human->Pattern();
    if (!idle) {
        SetEnabled(false);
        return;
    }
    delay -= Time::deltaTime;
    if (delay > 0.0f || human->Combat()) return;
    if (human->boss) {
        // Adding, not assigning, keeps the overshoot: -0.1 plus a draw of 12 gives 11.9 seconds.
        delay += IdleSeconds();
        return;
    }
    // The timers of all active spots are pushed back, in other groups too: one with 6 seconds left
    // then has between 16 and 26.
    for (const Ref<HideAndSeekBehaviour>& spot : Hideseeks)
        if (spot && spot->gameObject().activeInHierarchy()) spot->delay += IdleSeconds();
}

void HideAndSeekBehaviour::Charging() { delay += IdleSeconds(); }

void HideAndSeekBehaviour::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

// --- runs --------------------------------------------------------------------------

HideAndSeekBehaviour* HideAndSeekBehaviour::FindHidePosition() {
    // Without this the last index would be -1.
    if (Hideseeks.empty()) return nullptr;
    const int last = static_cast<int>(Hideseeks.size()) - 1;
    // Draws may repeat, so null is a matter of chance as well as of there being no match; with 20
    // spots and one that fits, 5000 draws practically always find it. A search with no match pays
    // for all the draws.
    for (int draw = 0; draw < searchDraws; ++draw) {
        HideAndSeekBehaviour* spot = Hideseeks[static_cast<size_t>(LibraryBase::Random(0, last))].Get();
        // Free means that the spot's own object is switched off: a member in view cannot be a
        // destination.
        if (spot && spot != this && !spot->gameObject().activeSelf() && Equals(spot) && IsSituation(spot)) return spot;
    }
    return nullptr;
}

bool HideAndSeekBehaviour::IsSituation(HideAndSeekBehaviour* hideseekbehaviour) {
    if (!hideseekbehaviour) return false;
    HumanBehaviour* own = m_humanbehaviour.Get();
    const HumanBehaviour* there = hideseekbehaviour->m_humanbehaviour.Get();
    if (!own || !there) return false;
    // A human that fights or already stands at a hide position goes to another hide position, and
    // the rest go to ordinary spots. The match is strict both ways.
    const bool wantsCover = own->IsCombat() || own->IsHidePosition();
    return there->IsHidePosition() == wantsCover;
}

GameObject* HideAndSeekBehaviour::Dupulication() {
    HumanBehaviour* human = m_humanbehaviour.Get();
    if (BulletBehaviour::Is() || !human || !human->IsOrigin()) return nullptr;
    ::Transform& self = *Transform();
    ::Transform* made =
        LibraryBase::Create(nullptr, self.position(), self.rotation(), self.lossyScale(), &gameObject());
    if (!made) return nullptr;
    GameObject& copy = made->gameObject();
    if (HumanBehaviour* copied = copy.GetComponent<HumanBehaviour>()) {
        // The link makes the copy answer as a copy, and lets it reach the origin's agent and boss
        // mark.
        copied->m_origin_humanbehaviour = human;
        copied->Set(human->Agent(true));
    }
    // ON switches the original off before it asks for the copy, so the copy has to be shown
    // explicitly.
    copy.SetActive(true);
    return &copy;
}

HumanNavmeshBehaviour* HideAndSeekBehaviour::Agent(bool allowOverflow) {
    HumanBehaviour* human = m_humanbehaviour.Get();
    if (!human) return nullptr;
    // This already looks one link up, at the origin's own agent. The fallback below asks the
    // origin in the same way, which can reach one link further.
    if (HumanNavmeshBehaviour* agent = human->Agent(true)) return agent;
    if (!allowOverflow || human->IsOrigin()) return nullptr;
    return human->Origin()->Agent(true);
}

void HideAndSeekBehaviour::funcON(Var, Var lParam) {
    // An origin leaves a copy to do the running, while a copy runs itself.
    ON(IsOrigin(), lParam.Is<bool>() && lParam.As<bool>());
}

HumanBehaviour* HideAndSeekBehaviour::ON(bool useDupulication, bool isHit) {
    HumanBehaviour* human = m_humanbehaviour.Get();
    if (!human || !human->IsLife()) return nullptr;
    GameObject* carried = nullptr;
    if (useDupulication) {
        if (human->IsOrigin()) gameObject().SetActive(false);
        else LibraryBase::Destroy(&gameObject());
        carried = Dupulication();
    } else {
        carried = &gameObject();
    }
    HideAndSeekBehaviour* from = this;
    // A copy searches from its origin's spot. FindHidePosition leaves out the spot it is called
    // on, so the hidden origin's place is not drawn as the destination.
    if (!human->IsOrigin())
        if (HideAndSeekBehaviour* originSpot = human->Origin()->Hideseek()) from = originSpot;
    HideAndSeekBehaviour* destination = from->FindHidePosition();
    if (!destination || destination == this || !carried) return nullptr;
    HumanBehaviour* runner = carried->GetComponent<HumanBehaviour>();
    if (!runner) return nullptr;
    if (runner->IsOrigin() && runner != human) runner->m_origin_humanbehaviour = human;
    // Both values must be in place before LifeUpdate, which draws their ratio. A non-zero fLifeMax
    // also keeps OnBegin from giving the runner a fresh life.
    runner->fLife = human->fLife;
    runner->fLifeMax = human->fLifeMax;
    runner->LifeUpdate();
    // A bar with 1.5 seconds left goes on with 1.5. A hidden bar gives -1, which a hit turns into
    // 0, so the bar is shown all the same.
    if (const float barTime = ShownBarTime(*human); barTime >= 0.0f || isHit)
        runner->LifeBar(true, std::max(barTime, 0.0f));
    HumanBehaviour* waiting = destination->Human();
    // A waiting human without a pattern receives one of the same kind with the same properties, so
    // the behaviour carries on at the new spot. A pattern it already has is kept.
    if (waiting && !waiting->Pattern())
        if (PatternBehaviour* pattern = human->Pattern())
            if (PatternBehaviour* added = pattern->AddSameKind(destination->gameObject())) {
                waiting->m_pattern = added;
                added->CopyPropertys(pattern);
            }
    HumanNavmeshBehaviour* agent = Agent(true);
    if (!agent) return nullptr;
    // A human that runs itself may have moved, so the agent is first brought to where it stands.
    if (!useDupulication) agent->Transform()->SetPosition(Transform()->position());
    if (AnimatorController* controller = Resources::Load<AnimatorController>(runningController))
        if (AnimatorBehaviour* animator = runner->Animator()) {
            AnimatorController* current = animator->GetRuntimeAnimatorController();
            // Controllers are compared by name, and one that is already in place is not set again.
            if (!current || current->GetName() != controller->GetName()) animator->Set(controller);
        }
    agent->ON(waiting, runner, false);
    agent->SetDupulication(carried);
    if (NavMeshAgent* navigation = agent->Agent()) navigation->speed = DifficultController::GetRunSpeed();
    runner->Run();
    return runner;
}

REGISTER_COMPONENT(HideAndSeekBehaviour, TransformBehaviour, FIELD(HideAndSeekBehaviour, always));
