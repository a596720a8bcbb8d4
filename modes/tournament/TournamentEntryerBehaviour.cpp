/*
 * Simulates the contestants' side of a match. Tick runs a delay down to a turn, Turn may hit a
 * stage target, and OnHit books the kill in the ranking row, the notice, the kill text and the
 * crown. The static Entryers list is what contestants compare kills through, so it must hold the
 * live ones. Name and Score come from the row, so they are empty and 0 until Set has linked one,
 * while nKills is counted here separately.
 */
#include "modes/tournament/TournamentEntryerBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/ui/MainUI.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "modes/tournament/TournamentPlayRankController.h"
#include "modes/tournament/TournamentTargetCounter.h"
#include "modes/tournament/ViewTournamentFinish.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshOutline.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/level/StageBehaviour.h"
#include "stage/targets/TargetBehaviour.h"
#include "studio/services/DeviceManager.h"
#include "studio/services/IoGameManager.h"

#include <algorithm>
#include <cstdio>

namespace {
// The list is static and outlives the contestants of a run, so the callback registered here
// empties it on a run reset.
const bool reset [[maybe_unused]] = RunReset::Register([] { TournamentEntryerBehaviour::Entryers.clear(); });

// A computer contestant's skin: "Player01" to "Player08".
std::string CpuSkin(int number) {
    // "Player" with two digits and the terminator takes 9 of the 16 bytes; snprintf would cut a
    // longer result instead of overrunning the buffer.
    char skin[16];
    std::snprintf(skin, sizeof skin, "Player%02d", number);
    return skin;
}
}  // namespace

void TournamentEntryerBehaviour::OnCreated() {
    // Change calls this method itself when it comes first, so it can run twice. isListed keeps the
    // contestant from entering Entryers again, where a duplicate would outlive its purpose.
    if (!isListed) {
        TransformBehaviour::OnCreated();
        m_animator = GetComponentInChildren<Animator>(true);
        Entryers.emplace_back(this);
        isListed = true;
    }
    if (Text* kills = m_kills.Get()) kills->text = "0";
}

void TournamentEntryerBehaviour::OnDestroyed() {
    // Drops this contestant and, in the same pass, entries whose object is already gone.
    std::erase_if(Entryers, [this](const Ref<TournamentEntryerBehaviour>& entryer) { return !entryer || entryer.Raw() == this; });
    TransformBehaviour::OnDestroyed();
}

void TournamentEntryerBehaviour::OnBegin() {
    // The first wait is longer than the later 3 to 5 s. Tick lowers it only once the stage has
    // started, so time spent before the start does not use it up.
    delay = LibraryBase::Random(7.0f, 8.5f);
    if (isPlayer) return;
    const std::string stored = PlayerPrefs::GetString("Character");
    std::string skin;
    // Redraws while the skin equals the stored "Character", so that a computer contestant does not
    // look like the player. The limit of 100 draws guarantees an end; after that the last draw is
    // worn even if it matches.
    for (int draw = 0; draw < 100; ++draw) {
        skin = CpuSkin(LibraryBase::Random(1, 8));
        if (skin != stored) break;
    }
    Change(skin);
}

void TournamentEntryerBehaviour::Tick() {
    const StageBehaviour* stage = StageBehaviour::Get();
    // While the stage has not started or one of these views is open, the delay stands still and
    // goes on later from the same value.
    if (!stage || !stage->isStart || ViewRewardLegacy::Is() || ViewTournamentFinish::Is()) return;
    // The tick that uses up the delay does not take the turn yet: 0.01 s left and a frame of 0.016
    // s give -0.006, and the next tick calls Turn.
    if (delay > 0.0f) {
        delay -= Time::deltaTime;
        return;
    }
    Turn();
}

void TournamentEntryerBehaviour::Turn() {
    StageBehaviour* stage = StageBehaviour::Get();
    // Of the draws 0 to 99, the 70 values 0 to 69 are a hit. On a miss, or with no target to be
    // had, the contestant still plays the fire animation and gets a new delay.
    if (LibraryBase::Random(0, 99) < 70) {
        if (TargetBehaviour* target = stage ? stage->GetRandTarget() : nullptr) {
            target->Hit(RaycastHit{}, true);
            TournamentTargetCounter::OnHit();
            OnHit(false);
            const Callback clear(&StageBehaviour::funcClear);
            // The live targets are counted after the hit, so the kill just made is included. The
            // queue is asked first because a clear may already be pending, and a second one must
            // not be added.
            if (TargetBehaviour::GetLifeTargets() <= 0 && !MessageQueue::Is(clear)) MessageQueue::ON(clear, 2.0f);
        }
    }
    if (Animator* animator = m_animator.Get()) animator->Play("Tourna_Rifle_Fire");
    delay = LibraryBase::Random(3.0f, 5.0f);
}

void TournamentEntryerBehaviour::Change(const std::string& source) {
    // A skin may be set before the component was created; the parent transform and the first
    // animator are needed below.
    if (!m_transform) OnCreated();
    if (!source.empty()) {
        const std::string path = CharacterPath + source + " Variant";
        const GameObject* sample = Resources::Load<GameObject>(path);
        if (!sample) {
            // A skin without a contestant model: the contestant keeps the body it wears.
            Log::Warning("TournamentEntryerBehaviour: [%s] no template [%s] for the skin; the contestant keeps its model",
                         name().c_str(), path.c_str());
        } else {
            // Stored only once the template is found, so GetSource, which the podium reads, does
            // not name a skin that failed to load.
            m_source = source;
            Vector3 scale(1.0f);
            // The scale has to be read before the old model is destroyed. Without an old model the
            // new one gets scale 1.
            if (Animator* old = m_animator.Get()) {
                scale = old->gameObject().transform().localScale;
                Object::Destroy(&old->gameObject());
            }
            // Forgets the old model's animator, so if no copy can be made Turn skips the animation
            // instead of using the old one.
            m_animator.Reset();
            if (GameObject* copy = GameObject::Instantiate(*sample, Transform())) {
                ::Transform* model = &copy->transform();
                model->localPosition = Vector3(0.0f);
                model->localRotation = Rotation::Identity();
                model->localScale = scale;
                // The search starts at the new model, not at the contestant, so it cannot return
                // the old model's animator.
                m_animator = model->GetComponentInChildren<Animator>(true);
                if (Animator* animator = m_animator.Get()) {
                    animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>(AnimatorPath));
                    animator->Play("Tourna_Rifle_Idle");
                }
                if (MeshOutline* outline = model->GetComponentInChildren<MeshOutline>(true)) Object::Destroy(outline);
            }
        }
    }
    // Runs for every call, even with an empty or unknown skin, because each new model can bring
    // its own weapon mounts.
    for (WeaponHelper* helper : GetComponentsInChildren<WeaponHelper>(true)) helper->gameObject().SetActive(false);
}

void TournamentEntryerBehaviour::OnChange() { Change(PlayerPrefs::GetString("Character")); }

void TournamentEntryerBehaviour::Set(TournamentPlayRankItem* playrankitem) {
    if (!playrankitem) return;
    m_playrankitem = playrankitem;
    // The row must know its contestant before OnBegin: there it checks IsPlayer to leave the
    // player's row without a random name. The name is copied back afterwards, when the row has its
    // final one.
    playrankitem->Set(this);
    if (!playrankitem->IsStart()) playrankitem->OnBegin();
    SetName(playrankitem->Name());
    ShowFlag(isPlayer ? DeviceManager::CountryName() : IoGameManager::GetRandomCountryName());
}

void TournamentEntryerBehaviour::SetPlayer(bool option) {
    // Set this before the contestant is registered with the ranking panel: the row takes its
    // colours, name and flag choice from isPlayer at that time and is not updated from here.
    isPlayer = option;
    if (ApplicationBehaviourBase::IsStartup()) ShowFlag(DeviceManager::CountryName());
}

void TournamentEntryerBehaviour::ShowFlag(const std::string& country) {
    Image* flag = m_flag.Get();
    if (!flag) return;
    flag->sprite = IoGameManager::GetCountryFlag(country);
}

void TournamentEntryerBehaviour::OnHit(bool player) {
    // The row counts first, so the Score in the notice includes this kill: a row at 4 goes to 5
    // and the notice says "5 Kills". The same call also re-sorts the panel.
    if (TournamentPlayRankItem* row = m_playrankitem.Get()) row->OnHit();
    if (::Transform* notice = MainUI::Create(player ? "KillNotify-Player" : "KillNotify")) {
        if (Text* text = notice->GetComponentInChildren<Text>(true)) {
            const std::string kills = " ▶ <color=#ff0000>" + std::to_string(Score()) + " Kills</color>";
            text->text = player ? "<color=#FFFF00>" + Name() + "</color>" + kills : Name() + kills;
        }
    }
    ++nKills;
    if (Text* kills = m_kills.Get()) kills->text = std::to_string(nKills);
    // A tie does not move the crown. With A crowned at 3 kills, B going from 2 to 3 does not lead
    // and A keeps it; B's fourth kill crowns B and uncrowns A.
    if (!IsLead()) {
        Uncrown();
        return;
    }
    if (GameObject* crown = m_crown.Get()) crown->SetActive(true);
    for (const Ref<TournamentEntryerBehaviour>& other : Entryers)
        if (other && other.Get() != this && other->nKills < nKills) other->Uncrown();
}

std::string TournamentEntryerBehaviour::Name() const {
    const TournamentPlayRankItem* row = m_playrankitem.Get();
    return row ? row->Name() : std::string();
}

int TournamentEntryerBehaviour::Score() const {
    const TournamentPlayRankItem* row = m_playrankitem.Get();
    return row ? row->Score() : 0;
}

bool TournamentEntryerBehaviour::IsLead() const {
    // The comparison is strict, so equal kills mean no lead. Emptied entries are skipped, and a
    // lone contestant leads.
    return std::all_of(Entryers.begin(), Entryers.end(), [this](const Ref<TournamentEntryerBehaviour>& other) {
        return !other || other.Get() == this || other->nKills < nKills;
    });
}

void TournamentEntryerBehaviour::SetName(const std::string& value) {
    if (Text* text = m_name.Get()) text->text = value;
}

void TournamentEntryerBehaviour::Uncrown() {
    if (GameObject* crown = m_crown.Get()) crown->SetActive(false);
}

REGISTER_COMPONENT(TournamentEntryerBehaviour, TransformBehaviour, FIELD(TournamentEntryerBehaviour, m_name),
                   FIELD(TournamentEntryerBehaviour, m_flag), FIELD(TournamentEntryerBehaviour, m_kills),
                   FIELD(TournamentEntryerBehaviour, m_crown));
