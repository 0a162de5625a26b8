/*
 * Applies upgrades to the selected aircraft in the cache and then reports them to the server. Both
 * methods look their data up in the remote configuration first, and end without a request or a
 * callback when the lookup finds nothing.
 */
#include "metagame/requestors/metagame_delivery_requestor.h"

#include "app/data/definitions/aircraft_data.h"
#include "metagame/protos/requests/claim_aircraft_upgrade.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagameDeliveryRequestor::ClaimAircraftUpgrade(const std::string& upgradeId, Action success,
                                                     FailureCallback failure) {
    protos::ClaimAircraftUpgradeArgs args;
    args.set_upgradeid(upgradeId);
    const auto info = AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(upgradeId);
    // This check comes before the cache call because that call already changes the part. An id
    // that cannot be parsed, or that the configuration does not list, must leave the cache as it
    // was.
    if (!info || !_configCollection.Aircrafts().FindUpgrade(*info)) return;
    if (!_aircraftCache.RaiseAircraftUpgradePart(info->AircraftPart)) return;
    Send<protos::ClaimAircraftUpgradeResponse>(Routes::ClaimAircraftUpgrade, args, std::move(success),
                                               std::move(failure));
}

void MetagameDeliveryRequestor::ApplyAllUpgrades(Action success, FailureCallback failure) {
    const MetagameAircraft* const selected = _aircraftCache.SelectedAircraft();
    // Null both when no aircraft is selected and when the configuration does not know its id.
    const Aircraft* const definition =
        selected ? _configCollection.Aircrafts().GetAircraftById(selected->AircraftId) : nullptr;
    if (!definition) return;

    // One transaction spans the loop, so the new levels of all parts end in a single notification.
    _aircraftCache.StartTransaction();
    for (const auto& [part, level] : definition->TopLevels()) _aircraftCache.UpdateAircraftUpgradePart(part, level);
    _aircraftCache.CommitAndNotify();
    Send<protos::ClaimAircraftUpgradeResponse>(Routes::ApplyAllUpgrades, {}, std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors
