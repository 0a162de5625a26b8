/*
 * Parses an upgrade id into aircraft, part and level, without checking that they exist.
 */
#include "app/data/definitions/aircraft_upgrade_info.h"

#include <utility>

#include "platform/text.h"

namespace Aerovant::Metagame::inline Data {

std::optional<AircraftUpgradeInfo> AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(std::string_view upgradeId) {
    const auto pieces = Platform::Text::Split(upgradeId, ':');
    // Pieces after the third are ignored; fewer than three give no result.
    const auto level = pieces.size() < 3 ? std::nullopt : Platform::Text::ParseInteger(pieces[2]);
    if (!level || !std::in_range<int32_t>(*level)) return std::nullopt;
    return AircraftUpgradeInfo{pieces[0], pieces[1], static_cast<int32_t>(*level)};
}

}  // namespace Aerovant::Metagame::inline Data
