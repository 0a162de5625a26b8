#pragma once

#include "app/data/tuning/jet_weapon_data.h"
#include "app/data/tuning/sync_data.h"
#include "combat/replication/jet_relay_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Makes a jet the replica of one that another device simulates, a playback delay behind it.
class JetRemoteSystem : public JetRelaySystem {
public:
    static DisabledEvent& OnRemoteDisabled();

    void Enabled() override;
    void SystemUpdate() override { _routes.PlayDueEvents(); }
    void SystemFixedUpdate() override;

    const JetSyncData* syncData = nullptr;
    const JetWeaponData* weaponData = nullptr;
    Template missilePrefab;  ///< a replica of a missile

private:
    void CreateMissile(const MissileCreateArgs& args);
    void Die(int livesLeft);
    void Respawn();

    Networking::Timeline<JetSyncArgs> _timeline;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems
