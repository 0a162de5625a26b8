/*
 * Links a jet's health to its routes in both directions: damage dealt on this device goes out as
 * an event, and damage that comes in is queued and then applied.
 */
#include "combat/replication/jet_relay_system.h"

#include "combat/entities/health_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

void JetRelaySystem::Enabled() {
    // The networking manager and the jet's id must be set before the system is enabled, because
    // both are read here.
    _routes.Open(*networkingManager, Id());

    auto& health = Owner().Require<HealthComponent>();
    health.OnDamageNetworking.Add(WhileEnabled(), [this](float damage, const Culprit& source) {
        JetTakeDamageArgs args;
        args.Damage = damage;
        args.Source = source;
        _routes.SendEvent(Route::TakeDamage, args);
    });
    _routes.Queue<JetTakeDamageArgs>(
        Route::TakeDamage, [&health](const JetTakeDamageArgs& args) { health.DoTakeDamage(args.Damage, args.Source); });
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems
