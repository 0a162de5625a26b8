#pragma once

#include "combat/entities/jet_components.h"
#include "combat/entities/jet_system.h"
#include "combat/replication/relay_routes.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// What the owner and the replicas of a jet have in common: each relays the damage that its own device deals to the
/// jet, and applies what the others deal. At most one of them is enabled on a jet.
class JetRelaySystem : public JetSystem {
public:
    /// A jet is down: its id, its team, and whether it has lives left.
    using DisabledEvent = Event<const std::string&, TeamType, bool>;

    void Enabled() override;
    void Disabled() override { _routes.Close(); }

    const std::string& Id() const { return Owner().Require<IdComponent>().id; }

    Ref<NetworkingManager> networkingManager;

protected:
    TeamType Team() const { return Owner().Require<TeamComponent>().TeamType; }

    RelayRoutes _routes;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems
