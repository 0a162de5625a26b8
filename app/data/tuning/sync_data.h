#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

/// How often an owner sends snapshots, and how long a replica flies on without them. Both are seconds.
struct SyncConfig {
    float SyncInterval = 0;
    float ExtrapolationLimit = 0;
    JSON_FIELDS(SyncInterval, ExtrapolationLimit)
};

template <class Config>
class SyncData : public RemoteConfigurableData<Config> {
public:
    float SyncInterval() const { return this->RemoteConfig().SyncInterval; }
    float ExtrapolationLimit() const { return this->RemoteConfig().ExtrapolationLimit; }
};

struct JetSyncConfig : SyncConfig {};
class JetSyncData : public SyncData<JetSyncConfig> {};

struct MissileSyncConfig : SyncConfig {};
class MissileSyncData : public SyncData<MissileSyncConfig> {};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig
