/*
 * Switches between the stage run and the challenge run. Playing a challenge is a chain of
 * callbacks: unload the scene in play, load the challenge scene, then make it the active and
 * current one. The buttons ask the running stage controller which side they are on, so the same
 * click can lead either way.
 */
#include "modes/challenge/ChallengeButtons.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/SceneLevel.h"
#include "framework/data/LibraryBase.h"
#include "modes/challenge/ViewChallenge.h"
#include "platform/animation/Animation.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "stage/level/StageBehaviour.h"

namespace {
// With no stage controller running, the answer is no.
bool InChallenge() {
    StageBehaviour* stage = StageBehaviour::This.Get();
    return stage && stage->IsChallenge();
}
}  // namespace

bool ButtonChallengePlay::ONCLICK() {
    const Callback next(this, &ButtonChallengePlay::funcChallengeSceneLoad);
    if (InChallenge()) {
        // Only from the first challenge scene; inside any other nothing happens.
        LibraryBase::UnloadScene(SceneLevel::Challenge, next);
    } else {
        LibraryBase::UnloadScene(GameBehaviour::currentStage, next);
    }
    return true;
}

void ButtonChallengePlay::funcChallengeSceneLoad(Var, Var) {
    LibraryBase::LoadScene(SceneLevel::Challenge, Callback(&ButtonChallengePlay::funcChallengeSceneLoaded));
    ViewChallenge::Close();
}

void ButtonChallengePlay::funcChallengeSceneLoaded(Var, Var) {
    // The scene as loaded (the handle given with the request was read before the load).
    const Scene scene = LibraryBase::GetScene(SceneLevel::Challenge);
    // If the load failed, the current scene is left as it was.
    if (!scene.IsValid() || !scene.isLoaded()) return;
    LibraryBase::ActiveScene(scene);
    GameBehaviour::SetCurrentScene(scene);
}

bool ButtonChallengeOut::ONCLICK() {
    // Outside a challenge there is no stage to return to, so this acts as a plain close button.
    if (!InChallenge()) return ButtonClose::ONCLICK();
    if (CGame* game = ApplicationBehaviourBase::GetGame()) game->StageLoad();
    return true;
}

void ButtonModeChange::OnBegin() {
    if (PlayerPrefs::GetInt("ChallengeAlert", 0) != 0) RemoveHighlight();
}

bool ButtonModeChange::ONCLICK() {
    if (CGame* game = ApplicationBehaviourBase::GetGame()) {
        if (InChallenge()) game->StageLoad();
        else game->ChallengeLoad(-1);
    }
    PlayerPrefs::SetInt("ChallengeAlert", 1);
    RemoveHighlight();
    return true;
}

// Safe to call again, since each reference is checked first. For the effect only the Animation
// component is destroyed; its object stays.
void ButtonModeChange::RemoveHighlight() {
    if (GameObject* highlight = m_highlight.Get()) Object::Destroy(highlight);
    if (Animation* effect = m_effect.Get()) Object::Destroy(effect);
}

void ChallengeUnlock::OnCreated() {
    RectTransformBehaviour::OnCreated();
    // With unlockLevel 10 the lock still shows at stage 10 and is gone at 11. The test runs once,
    // on creation, so a lock already on screen does not react to a new stage number.
    if (unlockLevel < GameBehaviour::GetStageNumber(true)) Object::Destroy(&gameObject());
}

REGISTER_COMPONENT(ButtonChallengePlay, ButtonBehaviour);
REGISTER_COMPONENT(ButtonChallengeOut, ButtonClose);
REGISTER_COMPONENT(ButtonModeChange, ButtonBehaviour, FIELD(ButtonModeChange, m_highlight), FIELD(ButtonModeChange, m_effect));
REGISTER_COMPONENT(ChallengeUnlock, RectTransformBehaviour, FIELD(ChallengeUnlock, unlockLevel));
