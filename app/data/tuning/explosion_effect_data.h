#pragma once

#include <vector>

#include "app/data/remote_config/remote_configurable_data.h"
#include "engine/core/random.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct ExplosionConfig {
    float ExplosionPiecesTorque = 0;
    float ExplosionPiecesForce = 0;
    JSON_FIELDS(ExplosionPiecesTorque, ExplosionPiecesForce)
};

/// The explosions to choose from, and how hard a wreck throws its debris.
class ExplosionEffectData : public RemoteConfigurableData<ExplosionConfig> {
public:
    float ExplosionPiecesTorque() const { return RemoteConfig().ExplosionPiecesTorque; }
    float ExplosionPiecesForce() const { return RemoteConfig().ExplosionPiecesForce; }
    const std::vector<Template>& ExplosionPrefabs() const { return explosionPrefabs; }
    const Template& JetExplosionPrefab() const { return jetExplosionPrefab; }

    const Template& GetRandomExplosionPrefab() const {
        return explosionPrefabs.at(Random::Range(0, static_cast<int>(explosionPrefabs.size())));
    }

    std::vector<Template> explosionPrefabs;
    Template jetExplosionPrefab;  ///< what a heavy or lethal hit leaves behind
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
