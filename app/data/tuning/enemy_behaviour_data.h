/*
 * Holds the numbers that tune the bot pilot as one record, replaced as a whole when a
 * configuration is loaded. The accessors read the current record at each call and return copies,
 * so a caller that asks again after a load gets the new values, while one that stored a result
 * keeps the old.
 */
#pragma once

#include "app/data/remote_config/base_types.h"
#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

// Everything is zero until the authored record has been loaded.
struct EnemyBehaviourConfig {
    // Nested in the JSON as an object of its own, for instance {"Min": 200, "Max": 400}, whose
    // RangeLength() is 200.
    FloatRange SafeDistance;  ///< a bot breaks off when its aim point is this far away
    float WithdrawOnDistance = 0;
    float WithdrawSafePointDistance = 0;
    // The throttle values are passed on as they were read: nothing here clamps them or puts
    // minimum, default and maximum in order, so the JSON has to.
    float MinimumThrottle = 0;
    float MaximumThrottle = 0;
    float DefaultThrottle = 0;
    float ThrottleAcceleration = 0;  ///< per frame
    float MovementPreciseness = 0;   ///< the gain of the stick
    float DangerousHeightLimit = 0;
    float DangerousHeightStrength = 0;
    float MinimumFallThreshold = 0;
    float TimeAimingToShoot = 0;
    float MissilesOnPlayerCooldown = 0;
    float MaxTimeTailing = 0;
    float MaxTimeTailingVariance = 0;
    float MaxTimeIdling = 0;
    float MaxTimeIdlingVariance = 0;
    // These names are also the member names in the JSON. A new field needs an entry here as well
    // as its accessor below.
    JSON_FIELDS(SafeDistance, WithdrawOnDistance, WithdrawSafePointDistance, MinimumThrottle, MaximumThrottle,
                DefaultThrottle, ThrottleAcceleration, MovementPreciseness, DangerousHeightLimit,
                DangerousHeightStrength, MinimumFallThreshold, TimeAimingToShoot, MissilesOnPlayerCooldown,
                MaxTimeTailing, MaxTimeTailingVariance, MaxTimeIdling, MaxTimeIdlingVariance)
};

/// The temperament of the bot pilot.
class EnemyBehaviourData : public RemoteConfigurableData<EnemyBehaviourConfig> {
public:
    // Returns the range by value, so it stays usable after the next Load, which a reference into
    // the record would not.
    FloatRange SafeDistance() const { return RemoteConfig().SafeDistance; }
    float WithdrawOnDistance() const { return RemoteConfig().WithdrawOnDistance; }
    float WithdrawSafePointDistance() const { return RemoteConfig().WithdrawSafePointDistance; }
    float MinimumThrottle() const { return RemoteConfig().MinimumThrottle; }
    float MaximumThrottle() const { return RemoteConfig().MaximumThrottle; }
    float DefaultThrottle() const { return RemoteConfig().DefaultThrottle; }
    float ThrottleAcceleration() const { return RemoteConfig().ThrottleAcceleration; }
    float MovementPreciseness() const { return RemoteConfig().MovementPreciseness; }
    float DangerousHeightLimit() const { return RemoteConfig().DangerousHeightLimit; }
    float DangerousHeightStrength() const { return RemoteConfig().DangerousHeightStrength; }
    float MinimumFallThreshold() const { return RemoteConfig().MinimumFallThreshold; }
    float TimeAimingToShoot() const { return RemoteConfig().TimeAimingToShoot; }
    float MissilesOnPlayerCooldown() const { return RemoteConfig().MissilesOnPlayerCooldown; }
    float MaxTimeTailing() const { return RemoteConfig().MaxTimeTailing; }
    float MaxTimeTailingVariance() const { return RemoteConfig().MaxTimeTailingVariance; }
    float MaxTimeIdling() const { return RemoteConfig().MaxTimeIdling; }
    float MaxTimeIdlingVariance() const { return RemoteConfig().MaxTimeIdlingVariance; }
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
