/*
 * Looks for a threat in two places: the missiles registered on the jet's own target component,
 * then the remote ones.
 */
#include "combat/hud/alerts/missile_threat.h"

#include "combat/entities/jet_components.h"
#include "combat/replication/jet_sync_system.h"
#include "combat/replication/missile_remote_system.h"
#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Gameplay::inline Hud {

bool IsThreatenedByMissile(const Object& jet) {
    if (!jet.Require<TargeteableComponent>().TargetedMissiles().empty()) return true;
    const std::string& id = jet.Require<IdComponent>().id;
    // Remote missiles name their target by id, and are searched only for a jet that has a
    // JetSyncSystem.
    return jet.Get<JetSyncSystem>() &&
           std::ranges::any_of(ComponentsContainer<MissileRemoteSystem>::List(),
                               [&](const auto& missile) { return missile->targetId == id; });
}

}  // namespace Aerovant::Gameplay::inline Hud
