#pragma once

#include "app/data/tuning/sync_data.h"
#include "combat/replication/relay_routes.h"
#include "combat/replication/snapshots.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// Tells the other devices where a missile is and how it ends. The shooter's `JetSyncSystem` names and enables it.
class MissileSyncSystem : public Component {
public:
    void Enabled() override;
    void Update() override;

    const MissileSyncData* data = nullptr;
    Ref<NetworkingManager> networkingManager;
    std::string id;

private:
    RelayRoutes _routes;
    SnapshotTimer _snapshotTimer;
};

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles
