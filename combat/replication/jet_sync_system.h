#pragma once

#include "app/data/tuning/sync_data.h"
#include "combat/replication/jet_relay_system.h"
#include "combat/replication/snapshots.h"
#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Tells the other devices what a jet that this one simulates is doing. Offline it talks to nobody.
class JetSyncSystem : public JetRelaySystem {
public:
    static DisabledEvent& OnSyncDisabled();

    void Enabled() override;
    void SystemUpdate() override;

    const JetSyncData* data = nullptr;

private:
    void SendSnapshot();
    void AnnounceDeath();
    void AnnounceMissile(MissileComponent& missile);

    SnapshotTimer _snapshotTimer;
    int _missileCount = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems
