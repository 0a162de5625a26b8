/*
 * Builds bullets and missiles, each in a local and a remote version. The two bullets share
 * BuildBulletWith and differ just in the system that flies them. A local missile has a collider
 * and gets its model when it is created, whereas a remote one has its model from the start and no
 * collider.
 */
#include "content/match/projectiles.h"

#include "combat/replication/missile_remote_system.h"
#include "combat/replication/missile_sync_system.h"
#include "combat/weapons/bullet.h"
#include "combat/weapons/missile.h"
#include "content/effects/effects.h"
#include "content/match/layers.h"
#include "content/match/match_tuning.h"
#include "content/models/ordnance.h"
#include "content/tuning/tuning.h"
#include "engine/physics/queries.h"

namespace Aerovant::Content {
namespace {

using namespace Gameplay;

// Far wider than the body, whose radius is 0.24 or 0.4, so a near pass counts as contact.
constexpr float MissileFuseRadius = 9;

void AddSweptSphere(Object& projectile, float radius) {
    projectile.SetLayer(Layers::Projectiles);
    auto& sphere = projectile.Add<Physics::Collider>(Physics::Shape::Sphere(radius));
    sphere.isTrigger = true;
    // Checks the path between two steps, so that a fast projectile does not skip over a thin
    // target.
    sphere.isSwept = true;
    sphere.contactMask = ~Physics::LayerBit(Layers::Projectiles);
}

// The sea gets a splash at height 0: a bullet at (12, -3, 40) splashes at (12, 0, 40). A collider
// with a CollisionReference gets sparks, and anything else shows nothing.
void ShowImpact(const Object& bullet, const Physics::Collider& struck) {
    if (struck.Owner().Layer() == Layers::Sea) {
        Instantiate(BuildSplash, bullet.Position() * Vec3(1, 0, 1));
    } else if (struck.Owner().Get<CollisionReference>()) {
        Instantiate(BuildHitSparks, struck.Center());
    }
}

template <class Flight>
void BuildBulletWith(Object& root) {
    root.SetName("Bullet");
    BuildTracer(root);
    root.Add<BulletComponent>();
    BulletFlight& flight = root.Add<Flight>();
    flight.bulletData = &FixedMatchTuning::Get().bullet;
    // Without std::cref, bind_front would store a copy of the object.
    flight.OnImpact.Add(root, std::bind_front(ShowImpact, std::cref(root)));
    // Reads the radius through bulletData, which must be set first.
    AddSweptSphere(root, flight.bulletData->BulletColliderRadius());
}

/// Gives a missile the model of its kind, which is known only at its launch.
class MissileLook : public Component {
public:
    void Created() override {
        auto& movement = Owner().Require<MissileMovementSystem>();
        // Compares addresses, not values. The shooter must have set missileData before this runs,
        // which is why the missile starts out inactive.
        const bool isHeavy = movement.missileData == &FixedMatchTuning::Get().heavyMissile;
        Owner().Instantiate([&](Object& model) {
            movement.smokeTrail = BuildMissileModel(model, isHeavy ? MissileKind::Heavy : MissileKind::Light);
        });
    }
};

}  // namespace

void BuildBullet(Object& root) {
    BuildBulletWith<BulletMovementSystem>(root);
}

void BuildRemoteBullet(Object& root) {
    BuildBulletWith<BulletSyncSystem>(root);
}

void BuildMissile(Object& root) {
    root.SetName("Missile");
    root.SetActive(false);
    root.Add<TeamComponent>();
    root.Add<MissileComponent>().flareData = Tuning().playerFlareData.Get();
    root.Add<MissileMovementSystem>().explosionEffectData = Tuning().explosionEffectData.Get();
    root.Add<MissileLook>();
    AddSweptSphere(root, MissileFuseRadius);

    auto& sync = root.Add<MissileSyncSystem>();
    sync.data = Tuning().missileNetworkingData.Get();
    sync.SetEnabled(false);
}

void BuildRemoteMissile(Object& root) {
    root.SetActive(false);
    root.Add<TeamComponent>();
    auto& missile = root.Add<MissileRemoteSystem>();
    missile.syncData = Tuning().missileNetworkingData.Get();
    missile.explosionEffectData = Tuning().explosionEffectData.Get();
    missile.smokeTrail = BuildMissileModel(root, MissileKind::Light);
}

}  // namespace Aerovant::Content
