#pragma once

#include "app/data/tuning/explosion_effect_data.h"
#include "app/data/tuning/sync_data.h"
#include "combat/entities/components_container.h"
#include "combat/replication/relay_routes.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Gameplay::inline GameplayJetProjectiles {

/// The replica of a missile that another device fired. It harms nothing.
class MissileRemoteSystem : public GameComponent<MissileRemoteSystem> {
public:
    void Enabled() override;
    void Update() override;
    void FixedUpdate() override;
    void Disabled() override { _routes.Close(); }

    void DestroyMissile(bool spawnParticles);
    void LoseTarget() { targetId.clear(); }

    const MissileSyncData* syncData = nullptr;
    const ExplosionEffectData* explosionEffectData = nullptr;
    Ref<ParticleSystem> smokeTrail;
    Ref<NetworkingManager> networkingManager;
    std::string id;
    std::string shooterId;
    std::string targetId;  ///< empty unless it is homing on a jet

private:
    RelayRoutes _routes;
    Networking::Timeline<MissileSyncArgs> _timeline;
    float _age = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJetProjectiles
