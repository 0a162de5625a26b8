/*
 * Flies bullets and settles what they touch. Each fixed step moves the bullet along its forward
 * axis and ages it; a contact passes any struck entity other than the shooter to the subclass's
 * Hit, then raises OnImpact and destroys the bullet. The bulletData pointer must be set before
 * Start, which sizes the collider from it.
 */
#include "combat/weapons/bullet.h"

#include "combat/aircraft/collision_reference.h"
#include "combat/convoy/ship_part.h"
#include "combat/weapons/shooter.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

void BulletFlight::Start() {
    _bulletComponent = Owner().Require<BulletComponent>();
    auto& sphereCollider = Owner().Require<Physics::Collider>();
    sphereCollider.SetShape(Physics::Shape::Sphere(Radius()));
    sphereCollider.OnTriggerEnter.Add(this, &BulletFlight::OnTriggerEnter);
}

void BulletFlight::FixedUpdate() {
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (bulletData->BulletVelocity() * Time::FixedDelta));
    _timeLiving += Time::FixedDelta;
    // This also caps the reach: at 200 units per second a bullet gets about 1000 units.
    if (_timeLiving > MaxLifetime) Owner().Destroy();
}

void BulletFlight::OnTriggerEnter(Physics::Collider& other) {
    const auto* const reference = other.Owner().Get<CollisionReference>();
    if (reference && reference->EntityObject) {
        // Without this a bullet could strike the jet it leaves.
        if (reference->EntityObject == _bulletComponent->Shooter) return;
        Hit(*reference->EntityObject);
    }
    OnImpact(other);
    Owner().Destroy();
}

void BulletMovementSystem::Hit(Object& entity) {
    auto* const health = entity.Get<HealthComponent>();
    if (!health) return;

    // FirePower scales either value: 10 damage at 1.5 passes 15 to TakeDamage.
    const float damage = entity.Get<ShipPart>() ? bulletData->BulletDamageToObjectives() : bulletData->BulletDamage();
    health->TakeDamage(damage * _bulletComponent->ShooterGameplayJetData.totalAttributes.FirePower,
                       DescribeShooter(_bulletComponent->Shooter.Get(), Weapon::Rifle));
    OnBulletHit(entity, bulletData->BulletDamage());
}

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles
