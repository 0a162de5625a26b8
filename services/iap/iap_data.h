/*
 * Keeps the purchase settings as plain strings that start empty, so code that needs one has to
 * check that it was filled in.
 */
#pragma once

#include "services/core/module_data.h"

namespace Orlo::Modules {

struct IapData : ModuleData {
    std::string AndroidPublicKey;  ///< verifies the store's purchases; required
    std::string XiaomiAppId;
    std::string XiaomiAndroidPublicKey;
    std::string CafeBazaarAndroidPublicKey;
    std::string ItemId;
    std::string SubscriptionId;
    std::string SubscriptionIdUpgrade;

    static IapData& Data() { return LoadOrBlank<IapData>(); }
};

}  // namespace Orlo::Modules
