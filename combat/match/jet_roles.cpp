/*
 * Turns a jet over to the bot by switching its former drivers off, clearing the steering state,
 * and then enabling the bot's systems together with the one that syncs the jet.
 */
#include "combat/match/jet_roles.h"

#include "combat/bots/jet_ai_system.h"
#include "combat/damage/jet_health_system.h"
#include "combat/flight/move_systems.h"
#include "combat/replication/jet_remote_system.h"
#include "combat/replication/jet_sync_system.h"
#include "combat/weapons/machine_gun_system.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

void HandToBotPilot(Object& jet) {
    // The replica has to give up its routes before the owner registers some of the same.
    auto* const replica = jet.Get<JetRemoteSystem>();
    // Noted before the replica is disabled, because the last step depends on it.
    const bool wasReplica = replica && replica->IsEnabled();
    if (replica) replica->SetEnabled(false);
    if (auto* const hybrid = jet.Get<HybridMoveSystem>()) hybrid->SetEnabled(false);

    auto& steer = jet.Require<JetSteerComponent>();
    // Input left by the former pilot must not carry over to the bot.
    steer.active = false;
    steer.isPlayerSteered = false;
    jet.Require<JetBoosterComponent>().braking = false;

    jet.Require<AutoShootSystem>().SetEnabled(true);
    jet.Require<BasicMoveSystem>().SetEnabled(true);
    jet.Require<JetAISystem>().SetEnabled(true);
    jet.Require<JetSyncSystem>().SetEnabled(true);
    // Only a jet taken over from another host has to resume ownership of its health.
    if (wasReplica) jet.Require<JetHealthSystem>().ResumeAsOwner();
}

}  // namespace Aerovant::Gameplay::inline GameplayControllers
