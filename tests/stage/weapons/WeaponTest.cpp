/*
 * Runs weapon, camera rig and bullet templates in the test engine and checks the links between
 * objects that the stage code relies on. One fixture works on a small test content folder, the
 * other on the shipped game content, so rules are checked on hand-made templates and the real
 * templates are checked against them. Templates come in through Make, and tests then advance the
 * engine by frames or seconds, because removals, flights and queued messages only show their
 * effect once it has run. The bullet tests also need an application with a message queue, which
 * must exist before the bullet arrives.
 */
#include "stage/weapons/WeaponBehaviour.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/components/DestroyBehaviour.h"
#include "framework/components/FieldOfViewBehaviour.h"
#include "framework/components/VibrateBehaviour.h"
#include "framework/data/CAssets.h"
#include "framework/messages/CMessageQueue.h"
#include "framework/messages/MessageQueue.h"
#include "framework/tweens/RotationBehaviour.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"
#include "platform/ui/Text.h"
#include "stage/aim/BulletCamera.h"
#include "stage/aim/GameCamera.h"
#include "stage/player/PlayerBehaviour.h"
#include "stage/weapons/BulletBehaviour.h"
#include "stage/weapons/MuzzleBehaviour.h"
#include "stage/weapons/Rotation.h"
#include "stage/weapons/ScopeBehaviour.h"
#include "stage/weapons/ScopeEquipPoint.h"
#include "tests/framework/data/TestAssets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>

namespace {

// The expectation adds the path to the failure text, so a missing template can be told from the
// others. It is EXPECT and not ASSERT because the fatal gtest macros compile only in functions
// that return void.
GameObject& Make(const std::string& path, Transform* parent = nullptr) {
    GameObject* sample = Resources::Load<GameObject>(path);
    EXPECT_NE(sample, nullptr) << path;
    return *GameObject::Instantiate(*sample, parent, false);
}

// A bare application object with its message queue.
void MakeApplication() {
    GameObject& app = GameObject::Create("App");
    // The object stays inactive while it is put together, so that by the time it becomes active
    // the queue is already its child and the behaviour is attached.
    app.SetActive(false);
    GameObject::Create("MessageQueue").AddComponent<CMessageQueue>().transform().SetParent(&app.transform(), false);
    app.AddComponent<ApplicationBehaviour>();
    app.SetActive(true);
}

class WeaponTest : public EngineTest {
protected:
    std::string Content() override { return TestContent("weapons"); }
};

TEST_F(WeaponTest, AWeaponWithoutRecordOrRigIsNoCategoryAndNotPublished) {
    WeaponBehaviour* found = Make("Weapons/Rifles/Display").GetComponent<WeaponBehaviour>();
    ASSERT_NE(found, nullptr);
    WeaponBehaviour& loose = *found;
    // The category comes from an equipped record. A freshly loaded template has none, so Type()
    // falls back to NOTHING instead of guessing from the model.
    EXPECT_EQ(loose.Type(), ASSET_CATEGORY::NOTHING);
    EXPECT_EQ(WeaponBehaviour::Get(), nullptr) << "only the rig's weapon is published";
    ASSERT_NE(loose.Muzzle(), nullptr);
    EXPECT_EQ(loose.Muzzle()->GetPosition(), loose.Muzzle()->transform().position());
    // The mount is there but empty. A missing mount is a different state, in which no scope can be
    // equipped at all.
    EXPECT_TRUE(loose.m_scope_equip_point);
    EXPECT_FALSE(loose.m_scope);
}

TEST_F(WeaponTest, EquippingAScopeMountsItCleanAndReplacesTheOldOne) {
    WeaponBehaviour& weapon = *Make("Weapons/Rifles/Display").GetComponent<WeaponBehaviour>();
    // A null record is valid input and leaves the weapon without a scope.
    weapon.EquipScope(nullptr);
    EXPECT_FALSE(weapon.m_scope);

    weapon.EquipScope(Entry("Display", ASSET_TYPE::SCOPE));
    ASSERT_TRUE(weapon.m_scope);
    ScopeBehaviour& first = *weapon.m_scope;
    // The scope hangs directly on the mount with no offset and unit scale, so the mount alone
    // decides where it sits and how large it is.
    EXPECT_EQ(first.transform().parent(), &weapon.m_scope_equip_point->transform());
    EXPECT_EQ(static_cast<Vector3>(first.transform().localPosition), Vector3(0.0f));
    EXPECT_EQ(static_cast<Vector3>(first.transform().localScale), Vector3(1.0f));
    // A frame passes before the lookups so that components removed during equipping are really
    // gone. A mounted scope keeps neither a spinner nor a camera of its own.
    game->RunFrames(1);
    EXPECT_EQ(first.GetComponentInChildren<weapons::Rotation>(true), nullptr);
    EXPECT_EQ(first.GetComponentInChildren<Camera>(true), nullptr);
    EXPECT_EQ(static_cast<Vector3>(first.transform().localRotation * Vector3(0, 0, 1)), Vector3(0, 0, 1))
        << "the spinner never turned it";

    // A template without scope marker: the old scope goes, none is mounted.
    weapon.EquipScope(Entry("NoMarker", ASSET_TYPE::SCOPE));
    // The reference is empty straight after the call, while the old scope object may still be in
    // the hierarchy. That is why the search for leftover scopes comes one frame later.
    EXPECT_FALSE(weapon.m_scope);
    game->RunFrames(1);
    EXPECT_TRUE(weapon.GetComponentsInChildren<ScopeBehaviour>(true).empty());
}

TEST_F(WeaponTest, AWeaponWithoutMountTakesNoScope) {
    GameObject& object = GameObject::Create("Bare");
    // A weapon component added in code has no equip point. Equipping must then do nothing, and
    // must not leave an unattached model under the weapon either, hence the child count of zero.
    WeaponBehaviour& weapon = object.AddComponent<WeaponBehaviour>();
    weapon.EquipScope(Entry("Display", ASSET_TYPE::SCOPE));
    EXPECT_EQ(object.transform().childCount(), 0);
}

class ShippedWeaponTest : public EngineTest {
protected:
    std::string Content() override { return GameContent(); }

    // The shipped catalogue, read straight from its file.
    CAssets& Catalogue() {
        std::ifstream file(GameContent() + "/StreamingAssets/Assets.xml");
        std::stringstream text;
        text << file.rdbuf();
        // CAssets is a component and needs an object to live on, so the returned reference is
        // valid for as long as that object exists.
        CAssets& assets = GameObject::Create("Assets").AddComponent<CAssets>();
        assets.XmlLoad(text.str());
        return assets;
    }
};

TEST_F(ShippedWeaponTest, EveryCatalogueWeaponHasATemplateWithItsMarkers) {
    CAssets& catalogue = Catalogue();
    // Guards the loop below: if the file were missing or failed to parse, the list would be empty
    // and the test would pass without checking a single template.
    ASSERT_GT(catalogue.Count(ASSET_TYPE::RIFLE), 0);
    for (const std::shared_ptr<tagAsset>& asset : catalogue.Assets) {
        // The minigun is a weapon of its own pivot, not a rifle model.
        if (asset->id == "Minigun") continue;
        SCOPED_TRACE(asset->id);
        GameObject& model = Make(CAssets::GetPath(asset));
        // A scope template only needs its marker. Everything past this branch is held to the
        // weapon rules.
        if (asset->type == ASSET_TYPE::SCOPE) {
            EXPECT_NE(model.GetComponent<ScopeBehaviour>(), nullptr);
            continue;
        }
        const WeaponBehaviour* weapon = model.GetComponent<WeaponBehaviour>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(weapon->m_muzzle);
        EXPECT_TRUE(weapon->m_scope_equip_point);
        // Only sniper and rifle templates come with a scope already mounted. For any other
        // category, a pistol for example, the reference must be empty although the mount exists.
        const bool scoped = asset->category == ASSET_CATEGORY::SNIPER || asset->category == ASSET_CATEGORY::RIFLE;
        EXPECT_EQ(static_cast<bool>(weapon->m_scope), scoped);
        EXPECT_GT(weapon->m_muzzle->transform().localPosition->z, 0.0f) << "the barrel points along +z";
    }
    // Counts warnings and anything more severe over the whole loop, so a template that loads with
    // a complaint fails even if its markers are right.
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(ShippedWeaponTest, TheCameraRigIsWiredAndCarriesTheRifleRig) {
    GameObject& root = Make("Prefabs/Stage/CameraRig");
    // The rig is fetched through the static accessor and then compared with the instance just
    // made, which shows that instantiating the prefab is enough to publish it.
    GameCamera* rig = GameCamera::GetThis();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(&rig->gameObject(), &root);
    EXPECT_EQ(GameCamera::GetSnipeCamera(), rig);
    ASSERT_TRUE(rig->m_blend);
    // The blend object has to exist but start inactive.
    EXPECT_FALSE(rig->m_blend->activeSelf());
    ASSERT_TRUE(rig->m_pivot);
    ASSERT_TRUE(rig->m_pivot_translate);
    // The translation sits on the root, so moving it carries the pivot, the camera and the rifle
    // along.
    EXPECT_EQ(&rig->m_pivot_translate->gameObject(), &root);
    // The first turn below the pivot's move is the raw camera's aim turn: while it runs
    // the rig counts as moving and a second touch-down is refused.
    ASSERT_TRUE(rig->m_pivot_rotation);
    EXPECT_EQ(&rig->m_pivot_rotation->transform(), rig->GetRawCameraTransform());

    // The cast makes name lookup start in CameraBehaviour, so that a Get declared in the derived
    // class cannot hide the base one.
    Camera* camera = static_cast<CameraBehaviour*>(rig)->Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->CompareTag("MainCamera"));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
    GameObject& eye = camera->gameObject();
    // The camera is a direct child of the pivot. The field of view, vibration and listener
    // components, and the snipe turn, must all sit on this same camera object.
    EXPECT_EQ(eye.transform().parent(), rig->m_pivot.Get());
    EXPECT_NE(eye.GetComponent<FieldOfViewBehaviour>(), nullptr);
    EXPECT_NE(eye.GetComponent<VibrateBehaviour>(), nullptr);
    EXPECT_NE(eye.GetComponent<AudioListener>(), nullptr);
    ASSERT_TRUE(rig->m_snipe_rotation);
    EXPECT_EQ(&rig->m_snipe_rotation->gameObject(), &eye);
    EXPECT_EQ(rig->m_fieldOfView.Get(), eye.GetComponent<FieldOfViewBehaviour>());

    PlayerBehaviour* rifle = PlayerBehaviour::Get();
    ASSERT_NE(rifle, nullptr);
    // The rifle hangs below the camera, so it follows the view without any code of its own.
    EXPECT_TRUE(rifle->transform().IsChildOf(eye.transform()));
    ASSERT_NE(PlayerBehaviour::Weapon(), nullptr);
    EXPECT_EQ(WeaponBehaviour::Get(), PlayerBehaviour::Weapon());
    // Measured in the camera's own space, the weapon must be off to one side (x above 0), below
    // the line of sight (y below 0) and in front of the lens (z above 0).
    const Vector3 inView = eye.transform().InverseTransformPoint(PlayerBehaviour::Weapon()->transform().position());
    EXPECT_GT(inView.x, 0.0f);
    EXPECT_LT(inView.y, 0.0f);
    EXPECT_GT(inView.z, 0.0f);

    // Equipping the catalogue's pistol keeps it in the hand.
    const Vector3 hand = PlayerBehaviour::Weapon()->transform().position();
    PlayerBehaviour::Equip(Entry("Pistol_1", ASSET_TYPE::RIFLE, ASSET_CATEGORY::PISTOL));
    game->RunFrames(1);
    ASSERT_NE(PlayerBehaviour::Weapon(), nullptr);
    EXPECT_NEAR(glm::distance(PlayerBehaviour::Weapon()->transform().position(), hand), 0.0f, 1e-5f);
    // The category now comes from the equipped record, and the published weapon is the one in the
    // hand.
    EXPECT_EQ(WeaponBehaviour::Get()->Type(), ASSET_CATEGORY::PISTOL);
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(ShippedWeaponTest, TheOtherTemplatesLoadClean) {
    GameObject& banner = Make("HeadShot");
    const Text* text = banner.GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "HEADSHOT!");
    EXPECT_NE(banner.GetComponent<DestroyBehaviour>(), nullptr);
    // Waiting 1.1 s is enough for the destroy component to have removed the banner.
    game->RunSeconds(1.1f);
    EXPECT_FALSE(GameObject::Find("HeadShot")) << "the banner goes by itself";
    EXPECT_NE(Resources::Load<AudioClip>("Sounds/Fail"), nullptr);
    EXPECT_EQ(game->log.CountAtLeast(LogLevel::Warning), 0);
}

TEST_F(ShippedWeaponTest, TheBulletFliesEasedArrivesExactlyAndOpensTheRewardLater) {
    // Has to come first: on arrival the bullet posts the reward to the message queue, and the
    // checks below read it from there.
    MakeApplication();
    GameObject& object = Make("Bullet");
    BulletBehaviour* bullet = object.GetComponent<BulletBehaviour>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(BulletBehaviour::Is());
    EXPECT_FALSE(bullet->enabled()) << "it rests until ON";
    ASSERT_NE(BulletBehaviour::Camera(), nullptr);
    // The camera can be reached through the bullet and through its own class. Both must give the
    // same object, and the camera must point back to this bullet.
    EXPECT_EQ(BulletBehaviour::Camera(), BulletCamera::GetBulletCamera());
    EXPECT_EQ(BulletCamera::GetBulletCamera()->bulletbehaviour.Get(), bullet);
    const Camera* eye = BulletCamera::GetBulletCamera()->Get();
    ASSERT_NE(eye, nullptr);
    // The MainCamera tag belongs to the camera of the rig, so the bullet's camera must not carry
    // it as well.
    EXPECT_FALSE(eye->CompareTag("MainCamera"));
    // In the bullet's own space the camera sits behind it (z below 0) and above it (y above 0).
    const Vector3 behind = object.transform().InverseTransformPoint(eye->transform().position());
    EXPECT_LT(behind.z, 0.0f);
    EXPECT_GT(behind.y, 0.0f);

    const Vector3 end(3.0f, 1.0f, 40.0f);
    bullet->ON(end, 2.0f);
    const Animator* animator = object.GetComponentInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    // The animator is slowed to match the flight: a transit of 2 s gives a speed of 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);

    game->RunSeconds(1.0f);
    // Progress is elapsed time over transit time, here 1 s / 2 s = 0.5. The tolerance absorbs the
    // rounding of many summed frames.
    ASSERT_NEAR(bullet->fLerp, 0.5f, 1e-3f);
    // The way covered is sin(p^1.5 * pi / 2). For p = 0.5 that is sin(0.3536 * 1.5708), about
    // 0.527, so the bullet is slightly past halfway. It starts at the origin, which is why end *
    // want is its position, roughly (1.58, 0.53, 21.1).
    const float want = std::sin(std::pow(bullet->fLerp, 1.5f) * std::numbers::pi_v<float> / 2.0f);
    EXPECT_NEAR(want, 0.527f, 2e-3f);
    EXPECT_NEAR(glm::distance(object.transform().position(), end * want), 0.0f, 1e-3f);
    // Both vectors have length one, so their dot product reaches 1 only when they point the same
    // way.
    EXPECT_NEAR(glm::dot(object.transform().forward(), glm::normalize(end)), 1.0f, 1e-4f) << "it looks at its end";

    const Callback reward(&ViewRewardLegacy::funcON);
    // The bullet disables itself on arrival, which serves as the signal here. The limit keeps a
    // bullet that never stops from hanging the test.
    ASSERT_TRUE(game->RunUntil([&] { return !bullet->enabled(); }, 120));
    // Compared exactly, because arrival sets the end point itself and not the last eased value.
    EXPECT_EQ(object.transform().position(), end);
    EXPECT_TRUE(MessageQueue::Is(reward));
    // The two waits bracket the 2 s delay: at about 1.9 s the reward is still queued, at about 2.1
    // s it has left the queue.
    game->RunSeconds(1.9f);
    EXPECT_TRUE(MessageQueue::Is(reward)) << "the reward waits 2 s after the arrival";
    game->RunSeconds(0.2f);
    EXPECT_FALSE(MessageQueue::Is(reward));
    EXPECT_EQ(object.transform().position(), end) << "the bullet stays where it arrived";
}

TEST_F(ShippedWeaponTest, ABulletWithoutTransitArrivesAtOnce) {
    MakeApplication();
    BulletBehaviour& bullet = *Make("Bullet").GetComponent<BulletBehaviour>();
    // A transit of zero is valid input. One frame is enough to put the bullet on its end, disable
    // it and queue the reward, just as after a timed flight.
    bullet.ON(Vector3(0.0f, 0.0f, 5.0f), 0.0f);
    game->RunFrames(1);
    EXPECT_FALSE(bullet.enabled());
    EXPECT_EQ(bullet.transform().position(), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(MessageQueue::Is(Callback(&ViewRewardLegacy::funcON)));
}

}  // namespace
