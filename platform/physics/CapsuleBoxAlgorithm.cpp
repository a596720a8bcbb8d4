#include "platform/physics/CapsuleBoxAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A segment whose nearest point lies this close to the box (squared) reaches into it.
constexpr btScalar kTouching = btScalar(1e-10);
// Two contacts nearer each other than this along the segment are one.
constexpr btScalar kSameContact = btScalar(1e-3);

// Between two neighbouring crossings of face planes the squared distance of the
// segment's point at t from the box is c + 2 b t + a t², least at t = -b / a.
struct Piece {
    btScalar a = 0, b = 0;
};

// The piece holding parameter t: each coordinate beyond a face adds its excess,
// (start − face) + along × t, squared.
Piece PieceAround(const btVector3& half, const btVector3& start, const btVector3& along, btScalar t) {
    Piece piece;
    for (int i = 0; i < 3; ++i) {
        const btScalar at = start[i] + along[i] * t;
        btScalar excess = 0;
        if (at > half[i]) excess = start[i] - half[i];
        else if (at < -half[i]) excess = start[i] + half[i];
        else continue;
        piece.a += along[i] * along[i];
        piece.b += excess * along[i];
    }
    return piece;
}

btVector3 Clamped(const btVector3& half, const btVector3& point) {
    return btVector3(std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
                     std::clamp(point.z(), -half.z(), half.z()));
}

// Appends to `into` (from `count` on) the parameters strictly inside the segment
// where it crosses one of the box's six face planes: at most six. Returns the new count.
int AddFaceCrossings(const btVector3& half, const btVector3& start, const btVector3& along, btScalar* into,
                     int count) {
    for (int i = 0; i < 3; ++i) {
        if (along[i] == 0) continue;
        for (const btScalar face : {-half[i], half[i]}) {
            const btScalar t = (face - start[i]) / along[i];
            if (t > 0 && t < 1) into[count++] = t;
        }
    }
    return count;
}

// The segment's parameter nearest the box.
btScalar Nearest(const btVector3& half, const btVector3& start, const btVector3& along) {
    btScalar cuts[8] = {0, 1};
    const int count = AddFaceCrossings(half, start, along, cuts, 2);
    for (int k = 1; k < count; ++k) {   // at most eight: sorted by insertion
        const btScalar cut = cuts[k];
        int j = k;
        for (; j > 0 && cuts[j - 1] > cut; --j) cuts[j] = cuts[j - 1];
        cuts[j] = cut;
    }
    btScalar best = std::numeric_limits<btScalar>::max();
    btScalar nearest = 0;
    for (int k = 0; k + 1 < count; ++k) {
        const btScalar from = cuts[k], to = cuts[k + 1];
        if (!(to > from) && count > 2) continue;
        const Piece piece = PieceAround(half, start, along, (from + to) / 2);
        const btScalar t = piece.a > 0 ? std::clamp(-piece.b / piece.a, from, to) : from;
        // Measured at the point itself: the quadratic's value loses its precision
        // where the distance is small beside the ends'.
        const btVector3 point = start + along * t;
        const btScalar squared = (point - Clamped(half, point)).length2();
        if (squared < best) {
            best = squared;
            nearest = t;
        }
    }
    return nearest;
}

}  // namespace

int CapsuleBoxAlgorithm::Contacts(const btVector3& half, const btVector3& endA, const btVector3& endB,
                                  btScalar radius, btScalar reach, Contact out[maxContacts]) {
    const btVector3 along = endB - endA;
    const btScalar length = along.length();
    const btScalar nearest = Nearest(half, endA, along);
    int written = 0;

    // Whether the segment reaches the box is told by its nearest point itself: the
    // quadratics lose their precision where the distance is small beside the ends'.
    const btVector3 closest = endA + along * nearest;
    if ((closest - Clamped(half, closest)).length2() <= kTouching) {
        // The segment reaches into the box. The part of it inside (clipped to the box)
        // leaves through the face that needs the least push, and each end of that part
        // touches the face.
        btScalar first = 0, last = 1;
        for (int i = 0; i < 3; ++i) {
            if (along[i] == 0) continue;
            btScalar enter = (-half[i] - endA[i]) / along[i];
            btScalar leave = (half[i] - endA[i]) / along[i];
            if (enter > leave) std::swap(enter, leave);
            first = std::max(first, enter);
            last = std::min(last, leave);
        }
        // Only grazing the box (within rounding): the nearest point is the part inside.
        if (first > last) first = last = nearest;
        const btVector3 inside[2] = {Clamped(half, endA + along * first), Clamped(half, endA + along * last)};
        int axis = 0;
        btScalar sign = 1, least = std::numeric_limits<btScalar>::max();
        for (int i = 0; i < 3; ++i) {
            for (const btScalar s : {btScalar(1), btScalar(-1)}) {
                const btScalar push = half[i] - std::min(s * inside[0][i], s * inside[1][i]);
                if (push < least) {
                    least = push;
                    axis = i;
                    sign = s;
                }
            }
        }
        btVector3 normal(0, 0, 0);
        normal[axis] = sign;
        // The deeper end first.
        const int deeper = sign * inside[1][axis] < sign * inside[0][axis] ? 1 : 0;
        const int ends = (last - first) * length >= kSameContact ? 2 : 1;
        for (int k = 0; k < ends; ++k) {
            const btVector3& point = inside[k == 0 ? deeper : 1 - deeper];
            btVector3 onFace = point;
            onFace[axis] = sign * half[axis];
            out[written++] = {onFace, normal, sign * point[axis] - half[axis] - radius};
        }
        return written;
    }

    // The nearest point first, then the segment's ends, then each face crossing:
    // every one within reach is a contact, so a capsule lying along a face has one
    // at each end of the stretch that lies on it.
    btScalar candidates[9] = {nearest, 0, 1};
    const int count = length > 0 ? AddFaceCrossings(half, endA, along, candidates, 3) : 1;
    btScalar kept[maxContacts];
    for (int k = 0; k < count && written < maxContacts; ++k) {
        const btScalar t = candidates[k];
        bool same = false;
        for (int j = 0; j < written && !same; ++j) same = std::abs(kept[j] - t) * length < kSameContact;
        if (same) continue;
        const btVector3 point = endA + along * t;
        const btVector3 apart = point - Clamped(half, point);
        const btScalar gap = apart.length();
        if (gap <= 0 || gap - radius >= reach) {
            if (k == 0) return 0;   // even the nearest point is out of reach
            continue;
        }
        kept[written] = t;
        out[written++] = {point - apart, apart / gap, gap - radius};
    }
    return written;
}

void CapsuleBoxAlgorithm::Register(btCollisionDispatcher& dispatcher) {
    static CreateFunc create;
    for (const int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &create);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &create);
    }
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, body0, body1);
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0,
                                         const btCollisionObjectWrapper* body1)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      manifold(m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject())) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    if (manifold) m_dispatcher->releaseManifold(manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold) manifolds.push_back(manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                                           btManifoldResult* result) {
    if (!manifold) return;
    const bool boxFirst = body0->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* boxSide = boxFirst ? body0 : body1;
    const btCollisionObjectWrapper* roundSide = boxFirst ? body1 : body0;
    const btTransform& boxPose = boxSide->getWorldTransform();
    const btTransform& roundPose = roundSide->getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(boxSide->getCollisionShape())->getHalfExtentsWithMargin();

    btScalar radius = 0;
    btVector3 axis(0, 0, 0);   // from the centre to one end of the capsule's segment
    if (roundSide->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto* capsule = static_cast<const btCapsuleShape*>(roundSide->getCollisionShape());
        radius = capsule->getRadius();
        axis = roundPose.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    } else {
        radius = static_cast<const btSphereShape*>(roundSide->getCollisionShape())->getRadius();
    }
    const btTransform toBox = boxPose.inverse();
    const btVector3 centre = toBox(roundPose.getOrigin());
    const btVector3 localAxis = toBox.getBasis() * axis;

    result->setPersistentManifold(manifold);
    Contact contacts[maxContacts];
    const btScalar reach = manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    const int count = Contacts(half, centre + localAxis, centre - localAxis, radius, reach, contacts);
    for (int k = 0; k < count; ++k) {
        const btVector3 normal = boxPose.getBasis() * contacts[k].normal;
        const btVector3 onBox = boxPose(contacts[k].pointOnBox);
        // Bullet takes the normal on the second body, pointing at the first, and the
        // point on the second body.
        if (boxFirst) result->addContactPoint(-normal, onBox + normal * contacts[k].distance, contacts[k].distance);
        else result->addContactPoint(normal, onBox, contacts[k].distance);
    }
    result->refreshContactPoints();
}
