#pragma once

#include "app/data/remote_config/remote_configurable_data.h"

namespace Aerovant::Metagame::inline Data {

struct ConstantsConfig {
    int64_t MinSoftValueToConfirmPurchase = 0;
    int64_t MinHardValueToConfirmPurchase = 0;
    JSON_FIELDS(MinSoftValueToConfirmPurchase, MinHardValueToConfirmPurchase)
};

/// The prices above which a purchase has to be confirmed.
class ConstantsData : public RemoteConfigurableData<ConstantsConfig> {
public:
    int64_t MinSoftValueToConfirmPurchase() const { return RemoteConfig().MinSoftValueToConfirmPurchase; }
    int64_t MinHardValueToConfirmPurchase() const { return RemoteConfig().MinHardValueToConfirmPurchase; }
};

}  // namespace Aerovant::Metagame::inline Data
