/*
 * Works out an aircraft's attributes from its base values and the upgrade levels of its parts.
 * WithUpgrades does the summing for both totals, starting from the base attributes or from zero.
 * The thrust clamp is left out of the sums and derived from the speed when first asked for.
 */
#include "app/data/definitions/aircraft.h"

#include "app/data/utils/game_utils.h"

namespace Aerovant::Metagame::inline Data {
namespace {

AircraftAttributes WithUpgrades(AircraftAttributes sum, const AircraftUpgrade& upgrades, const UpgradeLevels& levels) {
    sum.thrustClamp = 0;  // one derived from the speed before the upgrades would be stale
    for (const auto& [part, ladder] : upgrades) {
        for (const AircraftPartUpgrade& upgrade : ladder) {
            // Increments accumulate: at level 2 a part adds those of levels 1 and 2, not just the
            // last.
            if (upgrade.Level <= levels.at(part)) upgrade.AttributesIncrement.AddTo(sum);
        }
    }
    return sum;
}

}  // namespace

float AircraftAttributes::ThrustClamp() const {
    // The value is cached, so a later change to Speed isn't seen until thrustClamp is set back to
    // 0.
    if (thrustClamp <= std::numeric_limits<float>::denorm_min()) {
        thrustClamp = Utils::GameUtils::MaxVelocityToJetThrustClamp(Speed);
    }
    return thrustClamp;
}

void UpgradeIncrement::AddTo(AircraftAttributes& attributes) const {
    attributes.Durability += DurabilityIncrease;
    attributes.FirePower += AttackIncrease;
    attributes.Maneuverability += ManeuverabilityIncrease;
    attributes.Speed += SpeedIncrease;
}

AircraftAttributes Aircraft::GetCurrentLevelAttributes(const UpgradeLevels& levels) const {
    return WithUpgrades(BaseAttributes, Upgrades, levels);
}

AircraftAttributes Aircraft::GetUpgradedAttributes(const UpgradeLevels& levels) const {
    return WithUpgrades({}, Upgrades, levels);
}

AircraftAttributes Aircraft::GetNextLevelUpgradeModifiers(const std::string& part, int32_t currentLevel) const {
    const auto& ladder = Upgrades.at(part);
    AircraftAttributes modifiers;
    // Level n + 1 sits at position n, so at level 2 of 5 this adds position 2, which is level 3; a
    // negative level makes `at` throw.
    if (currentLevel < std::ssize(ladder)) ladder.at(currentLevel).AttributesIncrement.AddTo(modifiers);
    return modifiers;
}

bool Aircraft::IsValidUpgradeInfo(const AircraftUpgradeInfo& info) const {
    const auto part = Upgrades.find(info.AircraftPart);
    return part != Upgrades.end() && info.Level > 0 && info.Level <= std::ssize(part->second);
}

UpgradeLevels Aircraft::TopLevels() const {
    UpgradeLevels levels;
    for (const auto& [part, ladder] : Upgrades) levels[part] = static_cast<int32_t>(ladder.size());
    return levels;
}

}  // namespace Aerovant::Metagame::inline Data
