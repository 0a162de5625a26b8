#pragma once

#include "metagame/account/login_interfaces.h"
#include "metagame/caches/metagame_cache_collection.h"
#include "metagame/requestors/metagame_aircraft_requestor.h"
#include "metagame/requestors/metagame_delivery_requestor.h"
#include "metagame/requestors/metagame_energy_requestor.h"
#include "metagame/requestors/metagame_match_requestor.h"
#include "metagame/requestors/metagame_matchmaking_requestor.h"
#include "metagame/requestors/metagame_player_requestor.h"
#include "metagame/requestors/metagame_purchase_requestor.h"

namespace Brakken::MetagameBase {
class IMetagameRequestHandler;
}

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Everything that the game can ask of the server. The login's two clients are wired to fill the caches and to load
/// the tuning assets.
class MetagameRequestorCollection : public Tracked {
public:
    /// All four must outlive the collection.
    MetagameRequestorCollection(IMetagameClient& client, IMetagameRequestHandler& requestHandler,
                                MetagameCacheCollection& caches, RemoteConfigCollection& config);

    MetagamePlayerRequestor& Player() { return _player; }
    MetagameAircraftRequestor& Aircraft() { return _aircraft; }
    MetagameMatchmakingRequestor& Matchmaking() { return _matchmaking; }
    MetagameMatchRequestor& Match() { return _match; }
    MetagamePurchaseRequestor& Purchase() { return _purchase; }
    MetagameEnergyRequestor& Energy() { return _energy; }
    MetagameDeliveryRequestor& Delivery() { return _delivery; }
    Brakken::Authentication::IMetagameAuthenticationClient& Authentication() { return *_authentication; }
    Brakken::Configuration::IMetagameConfigurationClient& Configuration() { return *_configuration; }

    /// Whether there is an account to log in to.
    bool HasLocalAuthData() const;
    /// Where the account's credentials are stored.
    static std::filesystem::path CredentialsFile();

private:
    MetagamePlayerRequestor _player;
    MetagameAircraftRequestor _aircraft;
    MetagameMatchmakingRequestor _matchmaking;
    MetagameMatchRequestor _match;
    MetagamePurchaseRequestor _purchase;
    MetagameEnergyRequestor _energy;
    MetagameDeliveryRequestor _delivery;
    std::unique_ptr<Brakken::Authentication::IMetagameAuthenticationClient> _authentication;
    std::unique_ptr<Brakken::Configuration::IMetagameConfigurationClient> _configuration;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors
