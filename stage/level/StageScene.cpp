/*
 * Runs a level's opening and closing sequences by showing and hiding objects assigned in content
 * and passing timeline markers on to the avatar and the snipe screen. Creation hides the first two
 * intro parts and the outro object; markers then reach OnNotify, which picks a callback by exact
 * name. The static calls act on the published scene: without one, OutTake and OutTakeEnd do
 * nothing and IsPlay is false.
 */
#include "stage/level/StageScene.h"

#include "framework/app/GameBehaviour.h"
#include "framework/components/AnimatorBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "platform/animation/Marker.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/player/PlayerCharacterBehaviour.h"

void StageScene::OnCreated() {
    // A set m_transform means creation has already run; repeating it would hide parts that may be
    // playing.
    if (m_transform) return;
    TransformBehaviour::OnCreated();
    // A later scene does not replace the published one, so the static calls keep reaching the
    // first.
    if (!This) Publish(this);
    LibraryBase::Inactive(in_take1.Get());
    LibraryBase::Inactive(in_take2.Get());
    LibraryBase::Inactive(out_take.Get());
}

void StageScene::OnDestroyed() {
    Withdraw(this);
    TransformBehaviour::OnDestroyed();
}

void StageScene::funcTake2(Var, Var) {
    // Part 1 is hidden even when there is no avatar or animator to land.
    LibraryBase::Inactive(in_take1.Get());
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get())
        if (AnimatorBehaviour* animator = avatar->Animator()) animator->Play("Landing");
}

void StageScene::funcTake3(Var, Var) {
    if (ABTest::KvSnife) InterfaceEventListener::SnipeScreen(true);
}

void StageScene::funcWeaponHandEquip(Var, Var) {
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->WeaponHandEquip();
}

void StageScene::funcCoverActionStart(Var, Var) {
    if (PlayerCharacterBehaviour* avatar = PlayerCharacterBehaviour::Get()) avatar->Hiding(true, true, false);
}

void StageScene::OutTake() {
    if (StageScene* scene = This.Get()) scene->PlayOutro();
}

void StageScene::PlayOutro() {
    LibraryBase::Inactive(in_take2.Get());
    // Indexes 3, 8 and 13 leave remainder 3 and go on to the timeline; index 4 leaves 4 and shows
    // out_take.
    if (GameBehaviour::GetCombineLevelIndex(true) % 5 != 3) {
        LibraryBase::Active(out_take.Get());
        return;
    }
    GameObject* first = in_take1.Get();
    PlayableDirector* director = first ? first->GetComponentInChildren<PlayableDirector>(true) : nullptr;
    // Checked before part 1 is activated, so without a director it stays as it was.
    if (!director) return;
    LibraryBase::Active(first);
    director->playableAsset = outro_playable_asset;
    director->Play();
}

void StageScene::OutTakeEnd() {
    if (StageScene* scene = This.Get()) LibraryBase::Inactive(scene->out_take.Get());
}

// Also true while the outro plays on in_take1's director, because PlayOutro activates that same
// object.
bool StageScene::IsPlay() {
    const StageScene* scene = This.Get();
    const GameObject* first = scene ? scene->in_take1.Get() : nullptr;
    return first && first->activeInHierarchy();
}

void StageScene::OnNotify(PlayableDirector&, const Marker& notification, Var) {
    const std::string& command = notification.command;
    if (command == "funcTake2") funcTake2({}, {});
    else if (command == "funcTake3") funcTake3({}, {});
    else if (command == "funcWeaponHandEquip") funcWeaponHandEquip({}, {});
    else if (command == "funcCoverActionStart") funcCoverActionStart({}, {});
    else Log::Info("%s: the intro's command \"%s\" is not a stage-scene callback", gameObject().name.c_str(), command.c_str());
}

void StageSceneTake3::OnBegin() {
    TransformBehaviour::OnBegin();
    MessageQueue::ON(Callback(this, &StageSceneTake3::funcInactive), {}, {}, 1.0f);
}

void StageSceneTake3::funcInactive(Var, Var) { LibraryBase::Inactive(&gameObject()); }

REGISTER_COMPONENT(StageScene, TransformBehaviour, FIELD(StageScene, in_take1), FIELD(StageScene, in_take2),
                   FIELD(StageScene, in_take3), FIELD(StageScene, out_take), FIELD(StageScene, outro_playable_asset));
REGISTER_COMPONENT(StageSceneTake3, TransformBehaviour);
