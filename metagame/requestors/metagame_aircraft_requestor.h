#pragma once

#include "metagame/caches/metagame_aircrafts_cache.h"
#include "metagame/requestors/metagame_requestor.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

/// Chooses the aircraft that the player flies.
class MetagameAircraftRequestor final : public MetagameRequestor {
public:
    MetagameAircraftRequestor(IMetagameClient& client, MetagameAircraftsCache& aircraftCache)
        : MetagameRequestor(client), _aircraftCache(aircraftCache) {}

    void SelectAircraft(const std::string& aircraftId, Action success = {}, FailureCallback failure = {});
    /// For development. The aircraft show at the next login.
    void UnlockAllAircrafts(Action success = {}, FailureCallback failure = {});

private:
    MetagameAircraftsCache& _aircraftCache;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors
