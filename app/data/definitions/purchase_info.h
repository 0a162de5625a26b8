#pragma once

#include <algorithm>
#include <string>

#include "engine/core/json.h"

namespace Aerovant::Metagame::inline Data {

namespace CurrencyType {
inline constexpr const char* Hard = "hard";
inline constexpr const char* Soft = "soft";
inline constexpr const char* HARD_TEXT_COLOR = "#67D3FF";
inline constexpr const char* SOFT_TEXT_COLOR = "#EBC732";
}  // namespace CurrencyType

/// The price of an aircraft, an upgrade or a refill. With both amounts set it shows as soft.
struct PurchaseInfo {
    int64_t Soft = 0;
    int64_t Hard = 0;
    int64_t DeliverTime = 0;  ///< seconds
    std::string Selector;
    JSON_FIELDS(Soft, Hard, DeliverTime, Selector)

    int64_t Cost() const { return std::max(Soft, Hard); }
    std::string Type() const { return Soft <= 0 ? CurrencyType::Hard : CurrencyType::Soft; }
};

}  // namespace Aerovant::Metagame::inline Data
