#pragma once

// Contacts between a box and a sphere or capsule, for the physics world's steps.
//
// A capsule is a segment with a radius, and a sphere a segment of no length. The
// nearest point of a segment to a box is found exactly: between the parameters where
// the segment crosses one of the box's face planes, its squared distance from the box
// is a quadratic, so the least of at most seven quadratics is the answer. Bullet's
// general convex test (GJK) costs about ten times as much for each pair and step, and
// a fallen body's limbs lying on the ground are exactly such pairs.
//
// Only the step's contacts use this; queries and zones keep Bullet's own tests.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

class btCollisionDispatcher;
class btPersistentManifold;

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    // A contact in the box's own frame: its point on the box's surface, the unit
    // normal from the box towards the capsule, and the distance between the two
    // surfaces along it (negative while they overlap).
    struct Contact {
        btVector3 pointOnBox;
        btVector3 normal;
        btScalar distance;
    };
    static constexpr int maxContacts = 4;

    // The contacts of a capsule whose segment runs from `endA` to `endB` (both in the
    // box's frame) with a box of half extents `half`, nearer than `reach`. Returns how
    // many were written to `out`: the nearest point, and each end of the segment and
    // of a stretch lying level with a face that is also within reach. A segment that
    // reaches into the box gives the two ends of its part inside, pushed out through
    // the face that needs the least, the deeper first.
    static int Contacts(const btVector3& half, const btVector3& endA, const btVector3& endB, btScalar radius,
                        btScalar reach, Contact out[maxContacts]);

    // Makes the dispatcher use this for sphere and capsule against box, both ways round.
    static void Register(btCollisionDispatcher& dispatcher);

    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    btPersistentManifold* manifold = nullptr;
};
