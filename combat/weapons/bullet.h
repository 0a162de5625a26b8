#pragma once

#include "app/data/tuning/projectile_data.h"
#include "combat/entities/gameplay_jet_data.h"
#include "engine/physics/collider.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// Who fired a bullet.
struct BulletComponent : Component {
    Ref<Object> Shooter;  ///< may leave the match while the bullet flies
    GameplayJetData ShooterGameplayJetData;
};

/// Flies a bullet straight on until it touches anything but its shooter.
class BulletFlight : public Component {
public:
    static constexpr float MaxLifetime = 5;

    void Start() override;
    void FixedUpdate() override;

    Event<Physics::Collider&> OnImpact;  ///< with whatever stopped it

    const BulletData* bulletData = nullptr;

protected:
    virtual float Radius() const = 0;
    /// It has struck a jet or a ship part.
    virtual void Hit(Object& entity) = 0;

    Ref<BulletComponent> _bulletComponent;

private:
    void OnTriggerEnter(Physics::Collider& other);

    float _timeLiving = 0;
};

/// The bullet of a jet that this device simulates: it deals damage.
class BulletMovementSystem : public BulletFlight {
public:
    Event<Object&, float> OnBulletHit;

private:
    float Radius() const override { return bulletData->BulletColliderRadius(); }
    void Hit(Object& entity) override;
};

/// The bullet of a replica, which is only for show. It is wider, to stop wherever the real one probably did.
class BulletSyncSystem : public BulletFlight {
public:
    Event<Object&> OnBulletHit;

private:
    float Radius() const override { return 2 * bulletData->BulletColliderRadius(); }
    void Hit(Object& entity) override { OnBulletHit(entity); }
};

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles
