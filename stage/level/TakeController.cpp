/*
 * Steps a level through its shooting positions, with nIndex serving both as the count of positions
 * started and as the list index of the next one. OnCreated collects and hides the positions, and
 * OnBegin starts the first without a run. After that LateTick waits for a release, asks AllowNext
 * and queues funcNext, whose StepNext clears the old position and sends the avatar to the new one.
 * The static queries go through the published instance and still give an answer when there is
 * none.
 */
#include "stage/level/TakeController.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "meta/rewards/OfflineReward.h"
#include "meta/rewards/RouletteReward.h"
#include "meta/rewards/WeeklyReward.h"
#include "meta/shop/ViewShop.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventSystem.h"
#include "stage/aim/GameCamera.h"
#include "stage/aim/PlayerController.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "stage/level/StageBehaviour.h"
#include "stage/level/TakeBehaviour.h"
#include "stage/level/TakeMarkers.h"
#include "stage/player/PlayerCharacterBehaviour.h"
#include "stage/targets/HumanBehaviour.h"
#include "stage/targets/HumanNavmeshBehaviour.h"
#include "stage/targets/PatternBehaviour.h"

namespace {

using HUD = InterfaceEventListener;

// The primary pointer went up in this frame: the left mouse button or the first finger.
bool Released() {
    if (Input::GetMouseButtonUp(0)) return true;
    // Only the finger with id 0 counts, and only a touch that ended; a cancelled touch is no
    // release.
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Ended) return true;
    return false;
}

bool Selected() {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject;
}

}  // namespace

void TakeController::OnCreated() {
    // A set m_transform means the creation has run; a second pass would rebuild the list and hide
    // the position in play.
    if (m_transform) return;
    Published::OnCreated();
    Takes.clear();
    for (TakeBehaviour* take : gameObject().GetComponentsInChildren<TakeBehaviour>(true)) {
        take->OnCreated();   // hides the position; a position below an inactive object is not created yet
        LibraryBase::Inactive(&take->gameObject());
        Takes.emplace_back(take);
    }
}

void TakeController::OnBegin() {
    // Every human is hidden before the first step, so none stands in view until the run to its
    // position shows it.
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans)
        if (HumanBehaviour* one = human.Get()) LibraryBase::Inactive(&one->gameObject());
    // Passing false leaves out ON, and with it the run and the showing of targets, but StepNext
    // still activates the position and raises nIndex to 1.
    TakeBehaviour* first = StepNext(false);
    if (!first) return;
    if (!first->Targets.empty())
        Log::Warning("TakeController: [%s] its first position [%s] lists %d targets, which stay hidden; the level "
                     "cannot be cleared",
                     gameObject().scene().name().c_str(), first->gameObject().name.c_str(),
                     static_cast<int>(first->Targets.size()));
    // The arrival at the first position, without a run (Next left the position active).
    first->End();
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get())
        avatar->transform().SetPosition(first->GetPosition());
    TranslateBehaviour* translate = GameCamera::GetPivotTranslate();
    // The pose is written straight to the pivot, so the level opens at the marker with no camera
    // move to wait for.
    if (TakeCameraBehaviour* marker = first->GetTakeCamera(); marker && translate) {
        translate->transform().localPosition = static_cast<Vector3>(marker->transform().localPosition);
        translate->transform().localRotation = static_cast<Quaternion>(marker->transform().localRotation);
    }
    // A sniper camera below the pivot's move starts at the pivot's own pose; a rig
    // that is its own sniper camera keeps the pose just given.
    CameraBehaviour* snipe = GameCamera::GetSnipeCamera();
    if (snipe && (!translate || &snipe->gameObject() != &translate->gameObject())) {
        snipe->transform().localPosition = Vector3(0.0f);
        snipe->transform().localRotation = Rotation::Identity();
    }
}

bool TakeController::IsComplete() {
    const TakeController* self = This.Get();
    if (!self) return true;
    // An entry whose position no longer exists is passed over, so it cannot keep the level open.
    for (const Ref<TakeBehaviour>& take : self->Takes)
        if (const TakeBehaviour* one = take.Get(); one && !one->IsComplete()) return false;
    return true;
}

bool TakeController::IsTakeAction() {
    const TakeController* self = This.Get();
    const TakeBehaviour* current = self ? self->Current() : nullptr;
    return current && current->IsAction();
}

// Without a current position this is false, whereas IsComplete answers true when there is nothing
// to complete.
bool TakeController::IsTakeComplete() {
    const TakeController* self = This.Get();
    const TakeBehaviour* current = self ? self->Current() : nullptr;
    return current && current->IsComplete();
}

bool TakeController::IsFirst(const TakeBehaviour* take) const {
    return take && !Takes.empty() && Takes.front().Get() == take;
}

bool TakeController::IsFirstTake() {
    const TakeController* self = This.Get();
    // Covers 0 (nothing started) and 1 (the first position is current).
    return !self || self->nIndex < 2;
}

bool TakeController::IsLastTake() {
    const TakeController* self = This.Get();
    // With three positions this turns true when nIndex reaches 3, that is, once the third has
    // started; an empty list gives 0 >= 0, also true.
    return !self || self->nIndex >= static_cast<int>(self->Takes.size());
}

int TakeController::GetTargetTotals() {
    const TakeController* self = This.Get();
    if (!self) return 0;
    int totals = 0;
    for (const Ref<TakeBehaviour>& take : self->Takes)
        if (const TakeBehaviour* one = take.Get()) totals += static_cast<int>(one->Targets.size());
    return totals;
}

// Adds the targets of positions not yet reached to the humans alive now. The current or shown
// position is skipped because its targets are already among the live humans: with 2 alive and two
// positions of 3 and 4 targets ahead, the result is 9.
int TakeController::GetLifes() {
    int lifes = HumanBehaviour::GetLifes();
    const TakeController* self = This.Get();
    if (!self) return lifes;
    for (const Ref<TakeBehaviour>& take : self->Takes) {
        const TakeBehaviour* one = take.Get();
        if (!one || one->IsComplete() || one->IsCurrent() || one->gameObject().activeInHierarchy()) continue;
        lifes += static_cast<int>(one->Targets.size());
    }
    return lifes;
}

TakeBehaviour* TakeController::Current() const { return m_takebehaviour.Get(); }

TakeBehaviour* TakeController::Get(int index) const {
    if (index < 0 || index >= static_cast<int>(Takes.size())) return nullptr;
    return Takes[static_cast<size_t>(index)].Get();
}

TakeBehaviour* TakeController::Next(bool allowNavmeshMove) {
    TakeController* self = This.Get();
    return self ? self->StepNext(allowNavmeshMove) : nullptr;
}

// Order matters: the old position is cleared while m_takebehaviour still refers to it, then the
// reference moves on. Past the last position Get returns null, so there is no current position,
// nIndex stays as it is and null is returned.
TakeBehaviour* TakeController::StepNext(bool allowNavmeshMove) {
    if (TakeBehaviour* previous = m_takebehaviour.Get()) {
        LibraryBase::Inactive(&previous->gameObject());
        // Only the bodies go; the Targets list keeps its entries, so GetTargetTotals still counts
        // them.
        for (const Ref<TargetBehaviour>& target : previous->Targets)
            if (TargetBehaviour* body = target.Get()) LibraryBase::Destroy(&body->gameObject());
    }
    m_takebehaviour = Get(nIndex);
    if (TakeBehaviour* take = m_takebehaviour.Get()) {
        if (allowNavmeshMove) take->ON();
        // nIndex is raised further down, so 1 here means that the second position is being
        // started.
        if (nIndex == 1 && Time::time - take->fActiveSince > 1.0f) {
            if (CGame::IsWild())
                if (WildTargetBehaviour* widget = HUD::WildTarget()) widget->nTotals = static_cast<int>(take->Targets.size());
            HUD::TargetInfo();
        }
        LibraryBase::Active(&take->gameObject());
        HUD::SnipeScreen(false);
        HUD::Scope(false);
        // Raised before the test below: the first start leaves 1 and skips PlayStart, the second
        // leaves 2 and reaches it.
        ++nIndex;
        if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->OnNextTake();
    }
    if (nIndex > 1)
        if (PlayerController* controller = PlayerController::Get()) controller->PlayStart(false);
    return m_takebehaviour.Get();
}

void TakeController::OnTake() {
    // The first position is taken at the level's start without a run, so no snipe screen is queued
    // for it.
    if (nIndex <= 1) return;
    if (InterfaceEventListener* hud = HUD::This.Get())
        MessageQueue::ON(Callback(hud, &InterfaceEventListener::funcSnipeScreen), {}, {}, 1.0f);
}

void TakeController::OnHit() {
    const TakeController* self = This.Get();
    if (TakeBehaviour* current = self ? self->Current() : nullptr) current->OnHit();
}

void TakeController::AllStop() {
    for (const Ref<HumanBehaviour>& human : HumanBehaviour::Humans) {
        HumanBehaviour* one = human.Get();
        if (!one) continue;
        // The agent goes together with its object, the pattern as a component alone.
        if (HumanNavmeshBehaviour* agent = one->Agent(true)) LibraryBase::Destroy(&agent->gameObject());
        if (PatternBehaviour* pattern = one->Pattern()) LibraryBase::Destroy(pattern);
    }
}

void TakeController::funcNext(Var, Var) { StepNext(true); }

// Refuses while the avatar runs, during the stage's first second, under an open reward or shop
// view and while the snipe screen is up. With no current position the answer is true, and the step
// that follows finds its own end of the list.
bool TakeController::AllowNext() const {
    if (!UserInterface::Is() || IsTakeAction()) return false;
    const StageBehaviour* stage = StageBehaviour::Get();
    if (!stage || stage->Since() < 1.0f) return false;
    if (RouletteReward::Is() || ViewShop::Is() || OfflineReward::Is() || WeeklyReward::Is()) return false;
    const GameObject* snipe = HUD::GetSnipeScreen();
    if (snipe && snipe->activeInHierarchy()) return false;
    const TakeBehaviour* current = Current();
    return !current || current->IsComplete();
}

void TakeController::LateTick() {
    if (!Released() || Selected() || !AllowNext()) return;
    // The step is queued as a message instead of being made here, so the positions change when the
    // queue delivers it.
    MessageQueue::Skip(Callback(this, &TakeController::funcNext), {}, {}, 0.0f, 1);
}

REGISTER_COMPONENT(TakeController, TransformBehaviour);
