#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Aerovant::Metagame::inline Data {

/// An upgrade id such as "kestrel:wings:3", taken apart.
struct AircraftUpgradeInfo {
    std::string AircraftId;
    std::string AircraftPart;
    int32_t Level = 0;  ///< the level that the upgrade brings the part to

    static std::optional<AircraftUpgradeInfo> BuildAircraftUpgradeInfoFromId(std::string_view upgradeId);
};

}  // namespace Aerovant::Metagame::inline Data
