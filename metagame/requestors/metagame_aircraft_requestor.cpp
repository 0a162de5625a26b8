/*
 * Writes the selected aircraft into the local cache and then tells the server, so the cache holds
 * the choice before any reply arrives. Unlocking every aircraft only sends a request and leaves
 * the cache alone.
 */
#include "metagame/requestors/metagame_aircraft_requestor.h"

#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/requests/select_aircraft.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagameAircraftRequestor::SelectAircraft(const std::string& aircraftId, Action success, FailureCallback failure) {
    protos::SelectAircraftArgs args;
    args.set_aircraftid(aircraftId);
    // When the cache returns false, the call ends here: nothing is sent and neither callback runs.
    if (!_aircraftCache.SetSelectedAircraft(aircraftId)) return;
    Send<protos::Response>(Routes::SelectAircraft, args, std::move(success), std::move(failure));
}

void MetagameAircraftRequestor::UnlockAllAircrafts(Action success, FailureCallback failure) {
    Send<protos::Response>(Routes::UnlockAllAircrafts, {}, std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors
