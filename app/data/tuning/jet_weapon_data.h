#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct JetMachineGunConfig {
    float BulletCooldown = 0;
    float MaxDistance = 0;
    float TargetSphereMinRadius = 0;
    float TargetSpherePosLerp = 0;  ///< 0 centres the aim sphere on the target, 1 on its lead point
    float TargetSphereRadiusMultiplier = 0;
    float AutoAimFactor = 0;  ///< how far a bullet is turned from the nose towards the target, 0..1
    float Angle = 0;          ///< half the cone
    JSON_FIELDS(BulletCooldown, MaxDistance, TargetSphereMinRadius, TargetSpherePosLerp, TargetSphereRadiusMultiplier,
                AutoAimFactor, Angle)
};

struct JetMissileConfig {
    float TimeToLock = 0;
    float TimeToChangeTarget = 0;
    float Range = 0;
    float Angle = 0;  ///< half the cone
    JSON_FIELDS(TimeToLock, TimeToChangeTarget, Range, Angle)
};

struct JetWeaponConfig {
    JetMachineGunConfig MachineGun;
    JetMissileConfig Missile;
    JSON_FIELDS(MachineGun, Missile)
};

/// A jet's gun and missile lock, and what it fires.
class JetWeaponData : public RemoteConfigurableData<JetWeaponConfig> {
public:
    const JetMachineGunConfig& MachineGun() const { return RemoteConfig().MachineGun; }
    const JetMissileConfig& Missile() const { return RemoteConfig().Missile; }
    const Template& MissilePrefab() const { return missilePrefab; }
    const Template& BulletPrefab() const { return bulletPrefab; }
    const Template& RemoteBulletPrefab() const { return remoteBulletPrefab; }

    Template missilePrefab;
    Template bulletPrefab;
    Template remoteBulletPrefab;
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
