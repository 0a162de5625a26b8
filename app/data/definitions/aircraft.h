#pragma once

#include <vector>

#include "app/data/definitions/aircraft_upgrade_info.h"
#include "app/data/definitions/purchase_info.h"
#include "engine/core/ordered_map.h"

namespace Aerovant::Metagame::inline Data {

enum class UpgradePartName { Cockpit, Fuselage, Wings, Turbo, Weapons };

/// The level of each part of one aircraft, from 1, by the part's lower-case name.
using UpgradeLevels = Engine::OrderedMap<std::string, int32_t>;

struct AircraftAttributes {
    mutable float thrustClamp = 0;  ///< 0 until it has been derived from `Speed`
    float Durability = 0;
    float Speed = 0;
    float Maneuverability = 0;
    float FirePower = 0;
    JSON_FIELDS(Durability, Speed, Maneuverability, FirePower)

    float ThrustClamp() const;
};

struct UpgradeIncrement {
    float DurabilityIncrease = 0;
    float AttackIncrease = 0;
    float SpeedIncrease = 0;
    float ManeuverabilityIncrease = 0;
    JSON_FIELDS(DurabilityIncrease, AttackIncrease, SpeedIncrease, ManeuverabilityIncrease)

    void AddTo(AircraftAttributes& attributes) const;
};

/// One level of one part.
struct AircraftPartUpgrade {
    std::string Name;  ///< the upgrade id
    int32_t Level = 0;
    UpgradeIncrement AttributesIncrement;
    Data::PurchaseInfo PurchaseInfo;
    JSON_FIELDS(Name, Level, AttributesIncrement, PurchaseInfo)
};

/// Each part's ladder by the part's name. Position k holds level k + 1.
using AircraftUpgrade = Engine::OrderedMap<std::string, std::vector<AircraftPartUpgrade>>;

/// The definition of a kind of aircraft. A missing part, in `Upgrades` or in `levels`, throws `std::out_of_range`.
struct Aircraft {
    std::string Id;
    std::string Name;
    std::string PrefabIdentifier;
    int32_t Tier = 0;
    Data::PurchaseInfo PurchaseInfo;
    AircraftAttributes BaseAttributes;
    AircraftUpgrade Upgrades;
    JSON_FIELDS(Id, Name, PrefabIdentifier, Tier, PurchaseInfo, BaseAttributes, Upgrades)

    int32_t Power() const { return 9999; }

    AircraftAttributes GetCurrentLevelAttributes(const UpgradeLevels& levels) const;
    /// Only what the upgrades add.
    AircraftAttributes GetUpgradedAttributes(const UpgradeLevels& levels) const;
    /// All zero at the top level.
    AircraftAttributes GetNextLevelUpgradeModifiers(const std::string& part, int32_t currentLevel) const;
    bool IsValidUpgradeInfo(const AircraftUpgradeInfo& info) const;
    /// Every part at the top of its ladder.
    UpgradeLevels TopLevels() const;
};

}  // namespace Aerovant::Metagame::inline Data
