/*
 * Walks the camp character with a held drag and pays for the structure it stands on. Tick turns
 * the pointer into movement and, for as long as the drag lasts, keeps resetting
 * structure_buy_delay; OnZoneStay has to run that same delay down before each payment, so walking
 * puts off buying. OnZoneStay also picks between a coin step and filling the video marker, and
 * OnZoneExit undoes an unfinished video wait. Position and skin live in PlayerPrefs: the position
 * is restored on creation and stored on destruction, and OnChange rebuilds the body from the skin.
 */
#include "modes/camp/CampPlayerController.h"

#include "framework/components/AnimatorBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/ScreenInterface.h"
#include "meta/economy/Meta.h"
#include "modes/camp/CampAreaLock.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "modes/camp/CampStructure.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshOutline.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

namespace {

constexpr const char* kPositionX = "Camp.Character.Position.x";
constexpr const char* kPositionZ = "Camp.Character.Position.z";

// The primary pointer this frame: the first finger, else the left mouse button.
struct Pointer {
    bool held = false;
    bool down = false;
    Vector2 position{0.0f};
};

// Touch wins over the mouse, which is read only when no finger is down. A finger reported as ended
// or canceled counts as not held in that same frame, so Tick stops the character at once.
Pointer ReadPointer() {
    Pointer pointer;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        pointer.held = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        pointer.down = touch.phase == TouchPhase::Began;
        pointer.position = touch.position;
    } else if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0)) {
        pointer.held = true;
        pointer.down = Input::GetMouseButtonDown(0);
        const Vector3 mouse = Input::mousePosition();
        pointer.position = Vector2(mouse.x, mouse.y);
    }
    return pointer;
}

bool UiSelected() {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject;
}

}  // namespace

void CampPlayerController::OnCreated() {
    Published::OnCreated();
    m_character = GetComponentInChildren<CampCharacterBehaviour>(true);
    m_collider = GetComponentInChildren<::Collider>(true);
    ::Transform& own = gameObject().transform();
    // The scene's own position has to be read before the stored one replaces it, because OnBegin
    // falls back to it.
    defaultPosition = own.position();
    const Vector3 placed = own.position();
    // Only x and z come from storage; the height stays as placed in the scene.
    own.SetPosition(Vector3(PlayerPrefs::GetFloat(kPositionX), placed.y, PlayerPrefs::GetFloat(kPositionZ)));
}

void CampPlayerController::OnBegin() {
    Published::OnBegin();
    // The stored position may lie inside an area that is still locked. One active lock touching
    // the character is enough to send it back to the scene's position, so the search ends there.
    for (CampAreaLock* lock : GameObject::FindObjectsOfType<CampAreaLock>(false)) {
        if (!lock->gameObject().activeInHierarchy() || !lock->Intersect(m_collider.Get())) continue;
        gameObject().transform().SetPosition(defaultPosition);
        break;
    }
    OnChange();
}

// The position is stored before the base teardown, while the object's transform can still be read.
void CampPlayerController::OnDestroyed() {
    StoredPosition();
    Published::OnDestroyed();
}

void CampPlayerController::StoredPosition() {
    const Vector3 position = gameObject().transform().position();
    PlayerPrefs::SetFloat(kPositionX, position.x);
    PlayerPrefs::SetFloat(kPositionZ, position.z);
}

// Swaps the body in three steps: detach the old one, create the new one under this object, and
// hand its animator to the driver. With no stored skin, or one whose body can't be loaded, the
// current body is kept, and the character is still initialized and given its weapon.
void CampPlayerController::OnChange() {
    CampCharacterBehaviour* character = m_character.Get();
    const std::string skin = PlayerPrefs::GetString("Character");
    if (!skin.empty()) {
        const std::string path = "Character/" + skin;
        GameObject* original = Resources::Load<GameObject>(path);
        if (!original) {
            Log::Warning("camp character: no body %s for the stored skin; the body stays as it is", path.c_str());
        } else {
            AnimatorBehaviour* driver = character ? character->Animator() : nullptr;
            ::Animator* old = driver ? driver->Animator() : nullptr;
            // The body is the animator's object; one on the controller's own object is no body to replace.
            if (old && &old->gameObject() != &gameObject()) {
                // Out of the character at once (the object itself goes at the end of the
                // frame), so that the mounts and weapons collected below are the new body's.
                GameObject& previous = old->gameObject();
                previous.SetActive(false);
                previous.transform().SetParent(nullptr, false);
                Object::Destroy(&previous);
            }
            GameObject* body = GameObject::Instantiate(*original, &gameObject().transform(), false);
            if (body) {
                body->transform().localRotation = Rotation::Identity();
                // Inactive renderers are included, so parts switched on later have an outline too.
                // The outlines start hidden.
                for (Renderer* renderer : body->GetComponentsInChildren<Renderer>(true)) {
                    MeshOutline& outline = renderer->gameObject().AddComponent<MeshOutline>();
                    outline.mode = OutlineMode::Hidden;
                    outline.color = Color{1.0f, 0.0f, 0.0f, 1.0f};
                }
                // The driver must be pointed at the new body's animator, since the one it held
                // belongs to the object just marked for destruction.
                if (driver) driver->SetAnimator(body->GetComponentInChildren<::Animator>(true));
            }
        }
    }
    // This runs last because both calls have to find the new body in place.
    if (character) {
        character->Initialize();
        character->OnWeaponChange();
    }
}

void CampPlayerController::funcGuideDestroy(Var, Var) {
    if (GameObject* hint = m_swipeMove.Get()) LibraryBase::Inactive(hint);
    if (GameObject* guide = m_charGuide.Get()) LibraryBase::Inactive(guide);
}

// Maps screen pixels onto the ground plane: screen x to world x, screen y to world z. A drag as
// long as the screen size gives 5 units; with a size of 1000, a drag of (200, -100) becomes (1, 0,
// -0.5). A size of zero gives no movement instead of a division by zero.
Vector3 CampPlayerController::DragTarget(Vector2 drag) {
    const float scale = ScreenInterface::GetScreenSize();
    const float k = scale > 0.0f ? 5.0f / scale : 0.0f;
    return Vector3(drag.x * k, 0.0f, drag.y * k);
}

void CampPlayerController::Tick() {
    const Pointer pointer = ReadPointer();
    if (pointer.down) {
        // The press point stays the origin for the whole drag. A finger resting away from it
        // therefore keeps the character walking, as on a virtual stick.
        pre_position = pointer.position;
        if (GameObject* hint = m_swipeMove.Get(); hint && hint->activeSelf())
            MessageQueue::ON(Callback(this, &CampPlayerController::funcGuideDestroy), {}, {}, 1.0f);
    }
    CampCharacterBehaviour* character = m_character.Get();
    if (!pointer.held || UiSelected()) {
        // Stopping an idle character again would restart its idle animation every frame.
        if (character) {
            AnimatorBehaviour* driver = character->Animator();
            if (character->enabled() || (driver && driver->GetBool("Run"))) character->Stop(true);
        }
        return;
    }
    const Vector2 drag = pointer.position - pre_position;
    // A drag no longer than fDragPixels gives no new move, so a slightly shaky tap does not set
    // the character walking.
    if (glm::length(drag) > fDragPixels && character) character->Move(DragTarget(drag));
    // Set again on every held frame, even for a short drag, so the wait before buying counts from
    // the release.
    structure_buy_delay = fHoldDelay;
}

// One step is a fiftieth of the cost, at least 1 and at most what is still owed or owned. For a
// cost of 1000 and a balance of 500 a step is 20, but with 990 already paid it is 10. A cost below
// 50 divides to 0 and is paid 1 at a time.
int CampPlayerController::StepAmount(int cost, int paid, int balance) {
    return LibraryBase::Limit(1, std::min(cost - paid, balance), cost / 50);
}

bool CampPlayerController::Put(CampStructure* structure, int value) {
    if (value <= 0 || !structure) return false;
    return structure->Put(value);
}

// Called while the character stays in a trigger. The delay is shared by all structures, so two
// overlapping triggers do not each get a wait of their own.
void CampPlayerController::OnZoneStay(Collider& other) {
    if (structure_buy_delay > 0.0f) {
        structure_buy_delay -= Time::deltaTime;
        return;
    }
    CampStructure* structure = other.GetComponentInParent<CampStructure>(true);
    if (!structure || structure->IsActive()) return;
    // Set before the branch below, so coin steps and video filling are both spaced out.
    structure_buy_delay = ABTest::MetaCoin && !structure->IsAd() ? fMetaStepDelay : fStepDelay;
    if (structure->IsAd()) {
        if (TessellonEventListener::Allow()) structure->AdPut(false);
        return;
    }
    const int amount = StepAmount(structure->Cost(), structure->Put(), Meta::GetCurrency());
    // A refused step on a partly paid structure swaps the coin marker for the video one. A
    // structure with nothing paid yet keeps its coin marker.
    if (!Put(structure, amount) && structure->GetSaveGold() > 0) structure->ShowAd(true);
}

// Leaving empties the video marker, so its fill has to be earned in one stay. With something
// already paid the coin marker comes back, which reverses the swap made in OnZoneStay.
void CampPlayerController::OnZoneExit(Collider& other) {
    CampStructure* structure = other.GetComponentInParent<CampStructure>(true);
    if (!structure || structure->IsActive()) return;
    structure_buy_delay = fStepDelay;
    if (!structure->IsAd()) return;
    structure->AdReset();
    if (structure->GetSaveGold() > 0) structure->ShowAd(false);
}

REGISTER_COMPONENT(CampPlayerController, TransformBehaviour, FIELD(CampPlayerController, m_swipeMove),
                   FIELD(CampPlayerController, m_charGuide));
