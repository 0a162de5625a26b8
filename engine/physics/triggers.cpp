/*
 * Finds what each trigger touches after a step and raises an event on both sides of a contact that
 * was not there the step before. A trigger collects candidates from the broadphase by their boxes,
 * tests each one precisely and compares the outcome with the list it kept from last time. New
 * contacts of all triggers gather in one list, nearest first within each trigger, and the handlers
 * run once the searching is over.
 */
#include "engine/physics/triggers.h"

#include "engine/core/log.h"
#include "engine/physics/queries.h"

namespace Engine::Physics {
namespace {

bool Meet(const Collider& a, const Collider& b) {
    return &a.Owner() != &b.Owner() && (a.contactMask & LayerBit(b.Owner().Layer())) &&
           (b.contactMask & LayerBit(a.Owner().Layer()));
}

bool TakesPart(const Ref<Collider>& collider) {
    return collider && collider->IsLive() && !collider->Owner().IsBeingDestroyed();
}

struct NearbyFinder final : btBroadphaseAabbCallback {
    NearbyFinder(const Collider& trigger, std::vector<Collider*>& found) : trigger(trigger), found(found) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (Collider* other = ColliderOf(proxy); other && Meet(trigger, *other)) found.push_back(other);
        return true;
    }

    const Collider& trigger;
    std::vector<Collider*>& found;
};

struct OverlapFinder final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The library also reports points that are still slightly apart, with a positive distance;
        // those do not count as touching.
        isFound |= point.getDistance() <= 0;
        return 0;
    }

    bool isFound = false;
};

}  // namespace

void Triggers::RaiseContacts(std::span<Collider* const> colliders) {
    for (Collider* collider : colliders) {
        if (collider->isTrigger) FindContacts(*collider);
    }
    // This waits until the search is over, since FirstTouch needs the old start. Colliders that
    // are not swept are kept current too, so that one switched to swept later begins from its last
    // step.
    for (Collider* collider : colliders)
        collider->_sweptFrom = FromBullet(collider->_body->getWorldTransform().getOrigin());

    // Handlers add and remove colliders, so they run only now.
    for (const Contact& contact : _begun) {
        // Asked for each contact in turn, as an earlier handler may have disabled or destroyed
        // either side.
        if (!TakesPart(contact.trigger) || !TakesPart(contact.other)) continue;
        Log::Guarded([&] { contact.trigger->OnTriggerEnter(*contact.other); });
        Log::Guarded([&] { contact.other->OnTriggerEnter(*contact.trigger); });
    }
    _begun.clear();
}

void Triggers::FindContacts(Collider& trigger) {
    const btCollisionObject& body = *trigger._body;
    btVector3 min, max;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), min, max);
    if (trigger.isSwept) {
        // Stretches the box back over the start. After a move from 0 to 10 with a half width of 1,
        // the box 9 to 11 shifted by -10 is -1 to 1, and together they span -1 to 11.
        const btVector3 back = ToBullet(trigger._sweptFrom) - body.getWorldTransform().getOrigin();
        min.setMin(min + back);
        max.setMax(max + back);
    }
    _nearby.clear();
    NearbyFinder finder(trigger, _nearby);
    _world.getBroadphase()->aabbTest(min, max, finder);

    // Contacts of earlier triggers lie before this index and keep their order.
    const size_t first = _begun.size();
    std::erase_if(_nearby, [&](Collider* other) {
        // Of two triggers one does the test for both: the swept one, or else the earlier.
        const auto rank = [](const Collider& c) {
            // The lower pair does the test: a swept trigger with id 9 has (0, 9) and goes before
            // an unswept one with id 4, which has (1, 4).
            return std::pair(!c.isSwept, c._body->getBroadphaseHandle()->getUid());
        };
        if (other->isTrigger && rank(*other) < rank(trigger)) return true;
        const std::optional<float> fraction = FirstTouch(trigger, *other);
        if (fraction && std::find(trigger._touching.begin(), trigger._touching.end(), other) == trigger._touching.end())
            _begun.push_back({trigger, other, *fraction});
        return !fraction;
    });
    // What is left is touched now. A collider that dropped out can begin a new contact later.
    trigger._touching.assign(_nearby.begin(), _nearby.end());
    std::sort(_begun.begin() + first, _begun.end(),
              [](const Contact& a, const Contact& b) { return a.fraction < b.fraction; });
}

std::optional<float> Triggers::FirstTouch(Collider& trigger, Collider& other) {
    btCollisionObject &body = *trigger._body, &target = *other._body;
    if (trigger.isSwept) {
        // The path is straight and keeps the present rotation all the way.
        const btTransform end = body.getWorldTransform(), start(end.getBasis(), ToBullet(trigger._sweptFrom));
        // The other may have moved onto the start of the path, where a sweep sees nothing.
        body.setWorldTransform(start);
        const bool startsInside = Overlap(body, target);
        body.setWorldTransform(end);
        if (startsInside) return 0;

        btCollisionWorld::ClosestConvexResultCallback sweep(start.getOrigin(), end.getOrigin());
        // The cast takes a convex shape for granted, so a swept trigger has to have one.
        btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(body.getCollisionShape()), start, end,
                                            &target, target.getCollisionShape(), target.getWorldTransform(), sweep, 0);
        if (sweep.hasHit()) return sweep.m_closestHitFraction;
    }
    // A swept trigger gets here too when its sweep finds nothing. A fraction of 1 is the end of
    // the path, so such a contact sorts behind those met on the way.
    return Overlap(body, target) ? std::optional(1.f) : std::nullopt;
}

bool Triggers::Overlap(btCollisionObject& a, btCollisionObject& b) {
    OverlapFinder finder;
    _world.contactPairTest(&a, &b, finder);
    return finder.isFound;
}

}  // namespace Engine::Physics
