/*
 * Swaps the cutscene's character and weapons for the stored choices when the component begins.
 * OnBegin runs Change first and ReplaceWeapons second, so the weapons replaced are those of the
 * new character. Both put a copy in the old object's place through PlaceCopy, then hand the old
 * object's timeline tracks over through Rebind. m_character ties the steps together: Change
 * overwrites it, and the later steps search below whatever it then holds.
 */
#include "stage/level/CharacterChange.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/WeaponHelper.h"
#include "framework/data/CAssets.h"
#include "framework/data/tagAsset.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshOutline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <string>
#include <vector>

namespace {

// The equipped rifle is a pistol (the catalogue's current rifle; false without one).
bool EquippedIsPistol() {
    ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    CAssets* assets = application ? application->Assets.Get() : nullptr;
    const std::shared_ptr<tagAsset> rifle = assets ? assets->GetCurrentRifle() : nullptr;
    return rifle && rifle->category == ASSET_CATEGORY::PISTOL;
}

// The nearest weapon mount at or above the object.
WeaponHelper* MountAbove(GameObject& object) {
    for (::Transform* at = &object.transform(); at; at = at->parent())
        if (WeaponHelper* helper = at->gameObject().GetComponent<WeaponHelper>()) return helper;
    return nullptr;
}

// Instantiates below the given parent and clears the local position and rotation, so the copy sits
// exactly on its parent; the scale is left as instantiated. Returns null when no copy was made.
GameObject* PlaceCopy(const GameObject& original, ::Transform* parent, bool active) {
    GameObject* copy = GameObject::Instantiate(original, parent, false);
    if (!copy) return nullptr;
    copy->transform().localPosition = Vector3(0.0f);
    copy->transform().localRotation = Rotation::Identity();
    if (copy->activeSelf() != active) copy->SetActive(active);
    return copy;
}

}  // namespace

void CharacterChange::OnBegin() {
    const std::string character = PlayerPrefs::GetString("Character");
    if (!character.empty()) {
        GameObject* sample = Resources::Load<GameObject>("Character/" + character);
        if (!sample)
            Log::Warning("CharacterChange: no template \"Character/%s\" for the stored character; the default one stays",
                         character.c_str());
        // A missing template arrives here as null, which Change ignores, so the default character
        // stays.
        Change(sample);
    }
    // Outlines are removed from the default character as well as from a swapped one, inactive
    // children included.
    if (GameObject* shown = m_character.Get())
        for (MeshOutline* outline : shown->GetComponentsInChildren<MeshOutline>(true)) Object::Destroy(outline);
    ReplaceWeapons();
}

void CharacterChange::ReplaceWeapons() {
    GameObject* shown = m_character.Get();
    if (!shown) return;
    const std::string rifle = PlayerPrefs::GetString("rifle");
    GameObject* sample = rifle.empty() ? nullptr : Resources::Load<GameObject>("Weapons/rifles/" + rifle);
    if (!sample) return;   // every weapon stays as it is
    // Asked once, since the answer is the same for each weapon below.
    const bool pistol = EquippedIsPistol();
    for (WeaponBehaviour* old : shown->GetComponentsInChildren<WeaponBehaviour>(true)) {
        GameObject& oldObject = old->gameObject();
        // The parent and active state are taken from the old weapon while it still exists; a
        // failed copy leaves that weapon in place.
        GameObject* weapon = PlaceCopy(*sample, oldObject.transform().parent(), oldObject.activeSelf());
        if (!weapon) continue;
        // Tracks that drove the old weapon drive the new one, not a destroyed object.
        Rebind(&oldObject, weapon);
        Object::Destroy(&oldObject);
        WeaponHelper* mount = MountAbove(*weapon);
        // Without a mount the copy keeps the active state it took from the old weapon.
        if (!mount) continue;
        // A mount that uses its handler, or is neither a pistol nor a sniper mount, hides its
        // weapon. With a pistol equipped, the copy under a PistolHelper shows and the one under a
        // SniperHelper does not.
        bool shownHere = false;
        if (!mount->useHandler) {
            if (dynamic_cast<PistolHelper*>(mount)) shownHere = pistol;
            else if (dynamic_cast<SniperHelper*>(mount)) shownHere = !pistol;
        }
        if (weapon->activeSelf() != shownHere) weapon->SetActive(shownHere);
    }
}

void CharacterChange::Change(GameObject* sample) {
    GameObject* old = m_character.Get();
    if (!sample || !old) return;
    // The old animator and weapon are found before m_character moves on, because Rebind needs them
    // as the keys to search for.
    Animator* oldAnimator = old->GetComponentInChildren<Animator>(true);
    WeaponBehaviour* oldWeaponBehaviour = old->GetComponentInChildren<WeaponBehaviour>(true);
    GameObject* oldWeapon = oldWeaponBehaviour ? &oldWeaponBehaviour->gameObject() : nullptr;

    GameObject* fresh = PlaceCopy(*sample, old->transform().parent(), sample->activeSelf());
    if (!fresh) return;
    Object::Destroy(old);
    m_character = fresh;

    Animator* newAnimator = fresh->GetComponentInChildren<Animator>(true);
    WeaponBehaviour* newWeaponBehaviour = fresh->GetComponentInChildren<WeaponBehaviour>(true);
    GameObject* newWeapon = newWeaponBehaviour ? &newWeaponBehaviour->gameObject() : nullptr;
    // A track names its animator or the animator's object.
    Rebind(oldAnimator, newAnimator);
    if (oldAnimator) Rebind(&oldAnimator->gameObject(), newAnimator ? &newAnimator->gameObject() : nullptr);
    // Covers the first weapon found; ReplaceWeapons later moves these tracks on to the rifle's
    // copy.
    Rebind(oldWeapon, newWeapon);
}

// A null `from` is refused, since it would match the tracks that have no binding. A null `to` is
// passed on, which leaves the track without a target.
void CharacterChange::Rebind(Object* from, Object* to) {
    PlayableDirector* director = m_playableDirector.Get();
    TimelineAsset* timeline = director ? director->playableAsset.Get() : nullptr;
    if (!timeline || !from) return;
    for (TrackAsset* track : timeline->GetOutputTracks())
        if (director->GetGenericBinding(track) == from) director->SetGenericBinding(track, to);
}

REGISTER_COMPONENT(CharacterChange, TransformBehaviour, FIELD(CharacterChange, m_character),
                   FIELD(CharacterChange, m_playableDirector));
