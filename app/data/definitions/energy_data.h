/*
 * Holds the configured charge limit, cost per match, recharge time and refill price, and reads
 * them through RemoteConfig.
 */
#pragma once

#include "app/data/definitions/purchase_info.h"
#include "app/data/remote_config/remote_configurable_data.h"
#include "engine/core/time.h"

namespace Aerovant::Metagame::inline Data {

struct EnergyConfig {
    int32_t MaxCharges = 0;
    int32_t ChargesPerMatch = 0;
    int32_t FreeRechargeDurationSeconds = 0;
    PurchaseInfo RefillPurchaseInfo;
    JSON_FIELDS(MaxCharges, ChargesPerMatch, FreeRechargeDurationSeconds, RefillPurchaseInfo)
};

/// The rules of the fuel that online matches use up.
class EnergyData : public RemoteConfigurableData<EnergyConfig> {
public:
    int32_t MaxCharges() const { return RemoteConfig().MaxCharges; }
    int32_t ChargesPerMatch() const { return RemoteConfig().ChargesPerMatch; }
    // The config stores whole seconds; this turns them into a duration, so 90 becomes a minute and
    // a half.
    TimeSpan FreeRechargeDuration() const { return std::chrono::seconds(RemoteConfig().FreeRechargeDurationSeconds); }
    const PurchaseInfo& RefillPurchaseInfo() const { return RemoteConfig().RefillPurchaseInfo; }
};

}  // namespace Aerovant::Metagame::inline Data
