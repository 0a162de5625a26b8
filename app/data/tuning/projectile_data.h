#pragma once

#include <string>

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct BulletConfig {
    float BulletVelocity = 0;
    float BulletDamage = 0;
    float BulletDamageToObjectives = 0;
    float BulletColliderRadius = 0;
    JSON_FIELDS(BulletVelocity, BulletDamage, BulletDamageToObjectives, BulletColliderRadius)
};

/// The one tuning asset that is never loaded remotely.
class BulletData : public RemoteConfigurableData<BulletConfig> {
public:
    float BulletVelocity() const { return RemoteConfig().BulletVelocity; }
    float BulletDamage() const { return RemoteConfig().BulletDamage; }
    float BulletDamageToObjectives() const { return RemoteConfig().BulletDamageToObjectives; }
    float BulletColliderRadius() const { return RemoteConfig().BulletColliderRadius; }
};

struct MissileConfig {
    std::string Name;
    float AccelerationDelay = 0;  ///< the time constant of reaching `TargetSpeed`
    float Damage = 0;
    float MissAngle = 0;      ///< a target further off the nose than this is lost
    float ReloadDelay = 0;    ///< per launcher
    float RotationDelay = 0;  ///< the time constant of turning towards the target
    float TargetSpeed = 0;
    JSON_FIELDS(Name, AccelerationDelay, Damage, MissAngle, ReloadDelay, RotationDelay, TargetSpeed)
};

/// One kind of missile.
class MissileData : public RemoteConfigurableData<MissileConfig> {
public:
    const std::string& Name() const { return RemoteConfig().Name; }
    float AccelerationDelay() const { return RemoteConfig().AccelerationDelay; }
    float Damage() const { return RemoteConfig().Damage; }
    float MissAngle() const { return RemoteConfig().MissAngle; }
    float ReloadDelay() const { return RemoteConfig().ReloadDelay; }
    float RotationDelay() const { return RemoteConfig().RotationDelay; }
    float TargetSpeed() const { return RemoteConfig().TargetSpeed; }
};

struct FlareConfig {
    int AmountPerMatch = 0;
    float Cooldown = 0;
    float MinDistance = 0;
    float MaxDistance = 0;
    JSON_FIELDS(AmountPerMatch, Cooldown, MinDistance, MaxDistance)
};

/// How many flares a jet carries, and the band of distances in which they decoy a missile.
class FlareData : public RemoteConfigurableData<FlareConfig> {
public:
    int AmountPerMatch() const { return RemoteConfig().AmountPerMatch; }
    float Cooldown() const { return RemoteConfig().Cooldown; }
    float MinDistance() const { return RemoteConfig().MinDistance; }
    float MaxDistance() const { return RemoteConfig().MaxDistance; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
