#include "stage/level/CinematicController.h"

#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/CinematicBehaviour.h"

#include <optional>

namespace {

// Where the primary pointer went up in this frame (the left mouse button or the first
// finger); none when it did not.
std::optional<Vector2> Released() {
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Ended) return touch.position;
    if (Input::GetMouseButtonUp(0)) return Vector2(Input::mousePosition());
    return std::nullopt;
}

// A control of the UI (a button or another selectable) is under the point. The HUD's
// transparent shooting surface covers the whole screen, so every release in a level
// is on some UI element; only the controls keep a release from playing a shot.
bool OnControl(Vector2 point) {
    if (!EventSystem::current()) return false;
    for (const UiRaycastHit& hit : EventSystem::RaycastAll(point))
        if (const GameObject* object = hit.gameObject.Get(); object && object->GetComponentInParent<Selectable>())
            return true;
    return false;
}

}  // namespace

void CinematicController::OnCreated() {
    if (m_transform) return;
    Published::OnCreated();
    Cinematics.clear();
    for (CinematicBehaviour* shot : gameObject().GetComponentsInChildren<CinematicBehaviour>(true)) {
        shot->Initialize();
        Cinematics.emplace_back(shot);
    }
    if (CinematicBehaviour* first = Get(0)) {
        LibraryBase::Active(&first->gameObject());
        MessageQueue::Skip(Callback(&LibraryBase::funcInactive), Var::Box(Ref<GameObject>(&first->gameObject())), {},
                           0.0f, 1);
    }
}

void CinematicController::Tick() {
    if (const std::optional<Vector2> point = Released();
        point && (!m_current_cinematic || IsCurrentTakeComplete()) && !OnControl(*point))
        Next();
    if (Input::GetKeyUp(KeyCode::F3)) Next();
}

void CinematicController::Next() {
    InterfaceEventListener::TapToPlay(false);
    if (CinematicBehaviour* shot = Get(nCenematicIndex)) {
        LibraryBase::Active(&shot->gameObject());
        m_current_cinematic = shot;
        shot->OnTake();
    }
    ++nCenematicIndex;
}

void CinematicController::Check() {
    if (IsCurrentTakeComplete()) Next();
}

void CinematicController::funcCheck(Var, Var) { Check(); }

void CinematicController::Stop() {
    if (CinematicBehaviour* shot = m_current_cinematic.Get()) LibraryBase::Inactive(&shot->gameObject());
}

bool CinematicController::IsCurrentTakeComplete() const {
    const CinematicBehaviour* shot = m_current_cinematic.Get();
    return shot && shot->IsComplete();
}

CinematicBehaviour* CinematicController::Get(int index) const {
    if (index < 0 || index >= static_cast<int>(Cinematics.size())) return nullptr;
    return Cinematics[static_cast<size_t>(index)].Get();
}

REGISTER_COMPONENT(CinematicController, TransformBehaviour);
