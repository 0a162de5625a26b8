#pragma once

#include "app/data/remote_config/remote_config_collection.h"
#include "app/data/tuning/explosion_effect_data.h"
#include "app/data/tuning/projectile_data.h"

namespace Aerovant::Content {

/// Fills in the assets of flight, weapons, bots and convoy.
void AuthorMatchTuning(RemoteConfigCollection& assets);

/// The match's assets that the server's configuration does not replace.
struct FixedMatchTuning {
    FixedMatchTuning();
    static FixedMatchTuning& Get() { return WorldState<FixedMatchTuning>(); }

    BulletData bullet;
    MissileData heavyMissile;
    ExplosionEffectData shipExplosion;
};

}  // namespace Aerovant::Content
