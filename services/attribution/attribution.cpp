/*
 * Connects the attribution SDK with Analytics by giving it the same first-install id.
 */
#include "services/attribution/attribution.h"

#include "platform/stand_ins/attribution_sdk.h"
#include "services/analytics/analytics.h"

namespace Orlo::Modules {

using Sdk = Platform::AttributionSdk;

void Attribution::Initialize() {
    // Comes first because the id on the next line is asked of Analytics.
    Analytics::Initialize();
    // Added before Start, so that the SDK already has the parameter when it begins its work.
    Sdk::Get().AddSessionCallbackParameter(AnalyticsFIUKey, Analytics::FirstInstallId());
    Sdk::Get().Start({AttributionData::Token(), Sdk::Environment::Production, Sdk::LogLevel::Suppress});
}

void Attribution::LogEvent(const std::string& eventToken) {
    Sdk::Get().TrackEvent(eventToken);
}

void Attribution::AppWillOpen(const std::string& url) {
    Sdk::Get().AppWillOpenUrl(url);
}

}  // namespace Orlo::Modules
