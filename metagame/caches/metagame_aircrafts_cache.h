#pragma once

#include "app/data/definitions/aircraft.h"
#include "metagame/caches/messages_fwd.h"
#include "metagame/caches/metagame_cache.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// An aircraft that the player owns.
struct MetagameAircraft {
    std::string Id;          ///< of this one aircraft
    std::string AircraftId;  ///< of its definition
    bool Selected = false;
    UpgradeLevels Upgrades;

    /// The parts come in the order of `DefaultAircraftUpgrades`, since the message's map has none.
    static MetagameAircraft From(const protos::Aircraft& aircraft);

    /// As in "cockpit:2|wings:1".
    std::string UpgradesToString() const;

    bool operator==(const MetagameAircraft&) const = default;
};

/// The player's aircraft. A pointer to one lasts until the list changes.
class MetagameAircraftsCache final : public MetagameCache<MetagameAircraftsCache> {
public:
    /// Every part at level 1.
    static UpgradeLevels DefaultAircraftUpgrades();

    const std::vector<MetagameAircraft>& OwnedAircrafts() const { return _ownedAircrafts; }
    void SetOwnedAircrafts(std::vector<MetagameAircraft> aircrafts) { _ownedAircrafts = std::move(aircrafts); }
    /// Null when none is selected.
    const MetagameAircraft* SelectedAircraft() const;
    bool IsOwned(const std::string& aircraftId) const;
    bool IsSelected(const std::string& aircraftId) const;

    void UpdateCache(const google::protobuf::RepeatedPtrField<protos::Aircraft>& aircrafts);
    void AddOwnedAircraft(const protos::Aircraft& aircraft);
    /// False, and no change, when it is not owned.
    bool SetSelectedAircraft(const std::string& aircraftId);
    /// Acts on the selected aircraft, if it has that part.
    void UpdateAircraftUpgradePart(const std::string& part, int32_t level);
    /// Raises the part of the selected aircraft by one level. False when there is no such part.
    bool RaiseAircraftUpgradePart(const std::string& part);

private:
    std::vector<MetagameAircraft> _ownedAircrafts;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache
