/*
 * Casts rays at box colliders placed at known distances and checks whether they hit, where, and
 * which normal is given. The normal falls back to straight up when no usable hit is stored, and a
 * hit point on the world origin counts as unusable, so Cast can succeed while GetNormal gives the
 * fallback. Tests call Cast directly; the last one also relies on the cast that a frame makes.
 */
#include "studio/probes/Raycaster.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace {

constexpr int groundLayer = 9;

class RaycasterTest : public EngineTest {
protected:
    // Direction and length keep their defaults: straight down, with a reach between 0.49 and 0.51
    // as the first test shows.
    Raycaster& Ray(Vector3 at) {
        GameObject& object = GameObject::Create("Ray");
        object.transform().localPosition = at;
        Raycaster& ray = object.AddComponent<Raycaster>();
        ray.mask = 1 << groundLayer;
        return ray;
    }
    // A slab whose top face is at `top` (y), or a wall whose +x face is at x = 0.
    GameObject& Slab(float top) {
        GameObject& slab = GameObject::Create("Slab");
        slab.layer = groundLayer;
        // The slab is 1 thick, so its centre lies 0.5 below the top.
        slab.transform().localPosition = Vector3(0.0f, top - 0.5f, 0.0f);
        slab.AddComponent<BoxCollider>().size = Vector3(10.0f, 1.0f, 10.0f);
        return slab;
    }
};

TEST_F(RaycasterTest, TheRayReachesItsLengthAndNoFurther) {
    struct Row {
        const char* name;
        float height;   // of the ray above the slab's top
        bool hits;
    };
    for (const Row& row : {Row{"WellWithin", 0.2f, true}, Row{"JustWithin", 0.49f, true},
                           Row{"JustBeyond", 0.51f, false}}) {
        SCOPED_TRACE(row.name);
        GameObject& slab = Slab(0.0f);
        // Standing at x = 1 and z = 2 keeps the hit point away from the world origin, where it
        // would count as empty.
        Raycaster& ray = Ray(Vector3(1.0f, row.height, 2.0f));
        game->RunFrames(1);
        EXPECT_EQ(ray.Cast(), row.hits);
        // Holds in every row: a hit gives the slab's upward face, a miss gives the fallback.
        EXPECT_EQ(ray.GetNormal(), Vector3(0.0f, 1.0f, 0.0f));
        if (row.hits) {
            EXPECT_NEAR(ray.Results()[0].point.y, 0.0f, 1e-4f);
        }
        Object::DestroyImmediate(&ray.gameObject());
        Object::DestroyImmediate(&slab);
    }
}

TEST_F(RaycasterTest, HitsAtTheWorldOriginCountAsEmpty) {
    GameObject& wall = GameObject::Create("Wall");
    wall.layer = groundLayer;
    // The wall is 1 wide, so its face lies exactly at x = 0. A ray at height 1 meets it at (0, 1,
    // 0), one at height 0 meets it at the origin.
    wall.transform().localPosition = Vector3(-0.5f, 0.0f, 0.0f);
    wall.AddComponent<BoxCollider>().size = Vector3(1.0f, 10.0f, 10.0f);
    Raycaster& ray = Ray(Vector3(0.3f, 1.0f, 0.0f));
    ray.direction = Vector3(-1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(ray.Cast());
    EXPECT_NEAR(ray.GetNormal().x, 1.0f, 1e-4f) << "the wall's own normal";
    ray.transform().localPosition = Vector3(0.3f, 0.0f, 0.0f);
    EXPECT_TRUE(ray.Cast()) << "the hit is real";
    EXPECT_EQ(ray.GetNormal(), Vector3(0.0f, 1.0f, 0.0f)) << "but lies on the origin";
    ray.transform().localPosition = Vector3(3.0f, 0.0f, 0.0f);
    EXPECT_FALSE(ray.Cast());
    EXPECT_EQ(ray.GetNormal(), Vector3(0.0f, 1.0f, 0.0f)) << "the earlier hit was emptied";
}

TEST_F(RaycasterTest, TheLocalDirectionTurnsWithTheObject) {
    GameObject& wall = GameObject::Create("Wall");
    wall.layer = groundLayer;
    // The near face is at 2 - 0.5 = 1.5, only 0.3 from the ray at 1.2, so the ray reaches it once
    // it points that way.
    wall.transform().localPosition = Vector3(2.0f, 0.0f, 0.0f);
    wall.AddComponent<BoxCollider>().size = Vector3(1.0f, 10.0f, 10.0f);
    Raycaster& ray = Ray(Vector3(1.2f, 0.0f, 0.0f));
    EXPECT_FALSE(ray.Cast()) << "straight down misses the wall";
    ray.transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, 90.0f));   // local down is now +x
    game->RunFrames(1);
    EXPECT_NEAR(ray.Results()[0].point.x, 1.5f, 1e-4f) << "cast by the frame";
    EXPECT_NEAR(ray.GetNormal().x, -1.0f, 1e-4f);
}

}  // namespace
