#pragma once

#include "metagame/caches/metagame_energy_cache.h"
#include "metagame/caches/metagame_player_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Tells the server what happens in an online match.
class MetagameMatchRequestor final : public MetagameRequestor {
public:
    MetagameMatchRequestor(IMetagameClient& client, MetagamePlayerCache& playerCache, MetagameEnergyCache& energyCache)
        : MetagameRequestor(client), _playerCache(playerCache), _energyCache(energyCache) {}

    /// The caller deducts the price when it succeeds.
    void InstantRespawn(Action success = {}, FailureCallback failure = {});
    /// A new rank also fills the tank.
    void EndMatch(bool hasWon, bool rankUp, int32_t xpGain, int32_t hardCurrencyGain, int32_t softCurrencyGain,
                  Action success = {}, FailureCallback failure = {});

private:
    MetagamePlayerCache& _playerCache;
    MetagameEnergyCache& _energyCache;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors
