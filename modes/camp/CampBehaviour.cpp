/*
 * Prepares the HUD for the camp, then decides the state of the area locks. A due lock with a
 * stored key opens at once, while one without a key starts a chain of queued steps that pass the
 * lock along as a Ref. The chain and CampCamera both move the camera, so following is switched off
 * when the chain starts and on again in its last step.
 */
#include "modes/camp/CampBehaviour.h"

#include "framework/components/CameraBehaviour.h"
#include "framework/components/FrameworkBase.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/app/GameBehaviour.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "meta/economy/MetaCoin.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampAreaLock.h"
#include "modes/camp/CampCamera.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/hud/WildTargetBehaviour.h"

namespace {

// The lock a queued step was given, when it is one and still exists.
CampAreaLock* LockOf(const Var& wParam) {
    if (!wParam.Is<Ref<CampAreaLock>>()) return nullptr;
    return wParam.As<Ref<CampAreaLock>>().Get();
}

void EnableCampCamera(bool enable) {
    if (CampCamera* camera = CampCamera::GetCampCamera()) camera->Enable(enable);
}

}  // namespace

::Transform* CampBehaviour::GetWorldCanvas() {
    CampBehaviour* camp = This.Get();
    return camp ? camp->m_worldCanvas.Get() : nullptr;
}

// The key is built from the object's name, so renaming a lock object loses its stored reveal, and
// two locks with the same name share one.
std::string CampBehaviour::UnlockKey(const CampAreaLock& lock) { return "Camp.Area.Unlock." + lock.gameObject().name; }

void CampBehaviour::OnBegin() {
    Resources::UnloadUnusedAssets();
    SetUpInterface();
    // Without this flag the locks judge themselves in CampAreaLock::OnBegin.
    if (ABTest::Camp) SetUpLocks();
    if (m_level) m_level->text = "LEVEL " + std::to_string(GameBehaviour::GetStageNumber(false));
    InterfaceEventListener::CrossPromo(false);
    UserInterface::Set(true);
    InterfaceEventListener::Items(false);
    ViewCombatUpgrade::OFF();
}

void CampBehaviour::SetUpInterface() {
    InterfaceEventListener::Status(false);
    InterfaceEventListener::TapToPlay(false);
    InterfaceEventListener::Challenge(false);
    InterfaceEventListener::Camp(false);
    InterfaceEventListener::Shop(false);
    InterfaceEventListener::Config(false);
    InterfaceEventListener::Score(false);
    InterfaceEventListener::Bullet(false);
    InterfaceEventListener::Roulette(false);
    InterfaceEventListener::Normal(false);
    InterfaceEventListener::Home(false);
    InterfaceEventListener::DailyMission(false, false);
    InterfaceEventListener::Minigame(false);
    InterfaceEventListener::ScavengerTarget(false);
    if (WildTargetBehaviour* wild = InterfaceEventListener::WildTarget()) LibraryBase::Inactive(&wild->gameObject());

    // The pickup view still open owns the counters until it closes.
    if (!ViewRewardPickup::This) {
        if (ABTest::MetaCoin) {
            InterfaceEventListener::MetaCoin(MetaCoin::Get());
            InterfaceEventListener::Gold(false);
        } else {
            InterfaceEventListener::Gold(true);
        }
    }

    ViewRewardLegacy::CloseLegacy();
    // The counter block above has to read ViewRewardPickup::This before the view is told to close,
    // as it decides there who owns the counters.
    ViewRewardPickup::OFF();
    InterfaceEventListener::BossLevel(false);
    InterfaceEventListener::Challenge(false);
    InterfaceEventListener::SnipeScope(false);
    if (PreviewBehaviour* preview = InterfaceEventListener::Preview()) LibraryBase::Inactive(&preview->gameObject());
}

void CampBehaviour::SetUpLocks() {
    const int levelNumber = GameBehaviour::GetCombineLevelNumber(false);
    // Inactive children are included, since a lock that has to be closed may be inactive until the
    // loop activates it.
    for (CampAreaLock* lock : GetComponentsInChildren<CampAreaLock>(true)) {
        // A lock with unlockLevel 5 stays closed while the level number is 5 and becomes due at 6.
        if (lock->unlockLevel >= levelNumber) {
            LibraryBase::Active(&lock->gameObject());
            continue;
        }
        const std::string key = UnlockKey(*lock);
        if (PlayerPrefs::HasKey(key)) {
            // This reveal has been started on an earlier visit, so the lock is hidden without a
            // camera flight.
            lock->Unlock(true);
            continue;
        }
        // The reveal starts the rig's flight at once, so a later due lock of this
        // visit finds the rig busy and waits for the next visit.
        CameraBehaviour* rig = FrameworkBase::Camera();
        if (rig && rig->Translate().IsAction()) continue;
        EnableCampCamera(false);
        PlayerPrefs::SetInt(key, 1);
        // Called directly rather than queued, so the flight can begin within this loop and the
        // IsAction test sees it for the locks that follow. The lock is boxed as a Ref so that
        // LockOf can notice its destruction between steps.
        funcUnlockArea(Var::Box(Ref<CampAreaLock>(lock)), {});
    }
}

void CampBehaviour::funcUnlockArea(Var wParam, Var lParam) {
    CampAreaLock* lock = LockOf(wParam);
    if (!lock) return;
    if (ViewRewardPickup::This) {
        // The same step goes to MessageQueue::Skip with its arguments unchanged, so the flight
        // does not start while the pickup view is there.
        MessageQueue::Skip(Callback(this, &CampBehaviour::funcUnlockArea), wParam, lParam);
        return;
    }
    if (CameraBehaviour* rig = FrameworkBase::Camera()) rig->Translate().ON(lock->transform().position());
    // CampCamera::LateTick would otherwise put the rig back on its target and cancel the flight's
    // movement.
    EnableCampCamera(false);
    // Counted from the start of the flight, the lock's animation begins at 1.0 s, the lock is
    // destroyed at 2.65 s and following resumes at 3.65 s.
    MessageQueue::ON(Callback(this, &CampBehaviour::funcCampAreaUnlock), wParam, {}, 1.0f);
}

void CampBehaviour::funcCampAreaUnlock(Var wParam, Var) {
    CampAreaLock* lock = LockOf(wParam);
    if (!lock) return;
    if (Animator* opening = lock->GetComponentInChildren<Animator>(true)) opening->SetEnabled(true);
    // The markers are offered without focus, because a glance at them would move the rig away from
    // the lock being opened.
    if (CampArea* area = lock->m_area.Get()) area->StickCreate(false);
    MessageQueue::ON(Callback(this, &CampBehaviour::funcCampAreaUnlock2), wParam, {}, 1.65f);
}

void CampBehaviour::funcCampAreaUnlock2(Var wParam, Var) {
    CampAreaLock* lock = LockOf(wParam);
    if (!lock) return;
    Object::Destroy(&lock->gameObject());
    CameraBehaviour* rig = FrameworkBase::Camera();
    CampCharacterBehaviour* character = CampCharacterBehaviour::Get();
    if (rig && character) rig->Translate().ON(character->transform().position());
    // The last step gets no lock, as this one has just destroyed it. It is queued even when the
    // rig or the character is missing, so that following is switched back on.
    MessageQueue::ON(Callback(this, &CampBehaviour::funcCampAreaUnlock3), {}, {}, 1.0f);
}

void CampBehaviour::funcCampAreaUnlock3(Var, Var) { EnableCampCamera(true); }

REGISTER_COMPONENT(CampBehaviour, Behaviour, FIELD(CampBehaviour, m_worldCanvas), FIELD(CampBehaviour, m_level));
