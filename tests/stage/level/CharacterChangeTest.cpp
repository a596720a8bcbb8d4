// The cutscene character swap: the chosen character replaces the default one, the
// equipped rifle replaces every weapon below it, shown only on the mount that fits,
// and the timeline's tracks follow to the new character and weapon.

#include "stage/level/CharacterChange.h"

#include "framework/components/WeaponHelper.h"
#include "platform/animation/Animator.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/animation/TimelineAsset.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshOutline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "stage/weapons/WeaponBehaviour.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test stores its preferences, builds an inactive cutscene with Make and then activates the
// stage, which sets off the swap. Character() gives the character that ended up in the scene.
class CharacterChangeTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("characterchange"); }

    // A cutscene: a default character with an animator, an outline and three weapon
    // mounts (a sniper mount, a pistol mount and a hand mount that uses its handler),
    // and a timeline whose two tracks drive the animator and the sniper weapon.
    struct Cutscene {
        // Only the timeline is owned here; the other pointers refer to scene objects and to tracks
        // inside the timeline. The struct must live as long as the director uses the asset. The
        // swap can destroy character, animator and sniperWeapon, so after it they may only be
        // compared as addresses unless the test expects them to survive.
        GameObject* stage;
        GameObject* character;
        Animator* animator;
        GameObject* sniperWeapon;
        CharacterChange* change;
        PlayableDirector* director;
        std::unique_ptr<TimelineAsset> timeline;
        TrackAsset* bodyTrack;
        TrackAsset* weaponTrack;
    };

    static GameObject& Child(GameObject& parent, const char* name) {
        GameObject& child = GameObject::Create(name);
        child.transform().SetParent(&parent.transform(), false);
        return child;
    }

    Cutscene Make() {
        Cutscene scene{};
        scene.stage = &GameObject::Create("Cutscene");
        scene.character = &Child(*scene.stage, "Default");
        // Moved off the origin so that a replacement at local zero can be told from one that
        // copied the default's position.
        scene.character->transform().localPosition = Vector3(2.0f, 0.0f, 0.0f);
        scene.animator = &Child(*scene.character, "Body").AddComponent<Animator>();
        Child(*scene.character, "Outline").AddComponent<MeshOutline>();
        GameObject& sniperMount = Child(*scene.character, "SniperMount");
        sniperMount.AddComponent<SniperHelper>();
        // The first weapon in the hierarchy, which is why the tests find its replacement at index
        // 0 of Weapons.
        scene.sniperWeapon = &Child(sniperMount, "OldSniper");
        scene.sniperWeapon->AddComponent<WeaponBehaviour>();
        GameObject& pistolMount = Child(*scene.character, "PistolMount");
        pistolMount.AddComponent<PistolHelper>();
        GameObject& pistol = Child(pistolMount, "OldPistol");
        pistol.AddComponent<WeaponBehaviour>();
        // An inactive weapon has to be replaced as well, so the swap must not search active
        // objects only.
        pistol.SetActive(false);
        GameObject& handMount = Child(*scene.character, "HandMount");
        handMount.AddComponent<HandHelper>().useHandler = true;
        Child(handMount, "OldHand").AddComponent<WeaponBehaviour>();

        scene.timeline = std::make_unique<TimelineAsset>();
        for (const char* name : {"Body", "Weapon"}) {
            auto track = std::make_unique<TrackAsset>();
            track->name = name;
            track->type = TrackType::Activation;
            scene.timeline->tracks.push_back(std::move(track));
        }
        // The tracks live on the heap behind unique_ptr, so these addresses stay valid when the
        // vector grows and when the Cutscene is returned.
        scene.bodyTrack = scene.timeline->tracks[0].get();
        scene.weaponTrack = scene.timeline->tracks[1].get();
        GameObject& directorObject = Child(*scene.stage, "Director");
        // Kept inactive while the asset and the bindings are set, so the director is not active
        // with half of them in place.
        directorObject.SetActive(false);
        scene.director = &directorObject.AddComponent<PlayableDirector>();
        scene.director->playableAsset = scene.timeline.get();
        scene.director->SetGenericBinding(scene.bodyTrack, scene.animator);
        scene.director->SetGenericBinding(scene.weaponTrack, scene.sniperWeapon);

        // The stage is switched off before CharacterChange is added, so the component does not
        // start until its fields are filled and the test activates the stage.
        scene.stage->SetActive(false);
        scene.change = &scene.stage->AddComponent<CharacterChange>();
        scene.change->m_character = scene.character;
        scene.change->m_playableDirector = scene.director;
        return scene;
    }

    static std::vector<WeaponBehaviour*> Weapons(GameObject& character) {
        // The argument includes inactive objects; without it the weapons hidden on the mounts that
        // do not fit would be missing from the count.
        return character.GetComponentsInChildren<WeaponBehaviour>(true);
    }
};

TEST_F(CharacterChangeTest, WithNoStoredCharacterTheDefaultStaysAndOnlyItsWeaponsBecomeTheEquippedRifle) {
    // Only the rifle is stored. The preference has to be there before the stage is activated,
    // because the swap happens then.
    PlayerPrefs::SetString("rifle", "Longshot");
    Cutscene scene = Make();
    scene.stage->SetActive(true);
    game->RunFrames(2);

    ASSERT_EQ(scene.change->Character(), scene.character);
    EXPECT_TRUE(scene.character->GetComponentsInChildren<MeshOutline>(true).empty()) << "the outline is removed";
    const std::vector<WeaponBehaviour*> weapons = Weapons(*scene.character);
    ASSERT_EQ(weapons.size(), 3u);
    for (WeaponBehaviour* weapon : weapons) {
        SCOPED_TRACE(weapon->transform().parent()->gameObject().name);
        // Only the beginning of the name is compared, so an ending added to the copy's name does
        // not matter.
        EXPECT_EQ(weapon->gameObject().name.rfind("Longshot", 0), 0u);
        EXPECT_LT(glm::length(Vector3(weapon->transform().localPosition)), 1e-6f);
        // The forward axis is compared in world space, which works because none of the parents is
        // rotated. A roll around that axis would not be noticed.
        EXPECT_LT(glm::distance(Vector3(weapon->transform().rotation() * Vector3(0, 0, 1)), Vector3(0, 0, 1)), 1e-5f);
        const std::string mount = weapon->transform().parent()->gameObject().name;
        EXPECT_EQ(weapon->gameObject().activeSelf(), mount == "SniperMount") << "a sniper rifle shows on the sniper mount only";
    }
    // The old rifle was bound to this track, so without rebinding the timeline would drive an
    // object that no longer exists.
    EXPECT_EQ(scene.director->GetGenericBinding(scene.weaponTrack), &weapons[0]->gameObject())
        << "the weapon track drives the new rifle, not the destroyed one";
}

TEST_F(CharacterChangeTest, AStoredCharacterTakesTheDefaultsPlaceAndItsTimelineTracks) {
    PlayerPrefs::SetString("Character", "Spy");
    PlayerPrefs::SetString("rifle", "Longshot");
    Cutscene scene = Make();
    scene.stage->SetActive(true);
    game->RunFrames(2);

    GameObject* spy = scene.change->Character();
    ASSERT_NE(spy, nullptr);
    EXPECT_NE(spy, scene.character);
    EXPECT_EQ(spy->transform().parent(), &scene.stage->transform());
    // The new character stands at the stage's origin and not at the default's offset of 2 on x.
    EXPECT_LT(glm::length(Vector3(spy->transform().localPosition)), 1e-6f);
    EXPECT_EQ(scene.stage->transform().Find("Default"), nullptr) << "the default character is gone";
    Animator* body = spy->GetComponentInChildren<Animator>(true);
    ASSERT_NE(body, nullptr);
    // The body track was bound to the default's animator, which went away with it, so it has to
    // follow to the animator of the new character.
    EXPECT_EQ(scene.director->GetGenericBinding(scene.bodyTrack), body);
    const std::vector<WeaponBehaviour*> weapons = Weapons(*spy);
    // The count is one, not three: the mounts built by Make disappeared with the default, and only
    // the weapon the new character brings is left.
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0]->gameObject().name.rfind("Longshot", 0), 0u) << "the character's own rifle is replaced too";
    EXPECT_EQ(scene.director->GetGenericBinding(scene.weaponTrack), &weapons[0]->gameObject());
}

TEST_F(CharacterChangeTest, TemplatesThatCannotBeLoadedLeaveTheCutsceneAsItWasWithALogLine) {
    // Both names lack a template, so each half of the swap has to fall back on its own: the
    // default character stays, and so do its three weapons.
    PlayerPrefs::SetString("Character", "Nobody");
    PlayerPrefs::SetString("rifle", "NoSuchRifle");
    Cutscene scene = Make();
    scene.stage->SetActive(true);
    game->RunFrames(2);
    EXPECT_EQ(scene.change->Character(), scene.character);
    EXPECT_TRUE(game->log.Contains("Character/Nobody"));
    const std::vector<WeaponBehaviour*> weapons = Weapons(*scene.character);
    ASSERT_EQ(weapons.size(), 3u);
    // The old weapon must not be removed before its replacement is known to exist, or the weapon
    // track would be left without a target.
    EXPECT_EQ(weapons[0]->gameObject().name, "OldSniper");
    EXPECT_EQ(scene.director->GetGenericBinding(scene.weaponTrack), scene.sniperWeapon);
}

}  // namespace
