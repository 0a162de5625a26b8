/*
 * Collects session parameters and, once `Start` has set `_config`, writes each report with them to
 * the journal.
 */
#include "platform/stand_ins/attribution_sdk.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Platform {

AttributionSdk& AttributionSdk::Get() {
    return Engine::WorldState<AttributionSdk>();
}

void AttributionSdk::AddSessionCallbackParameter(const std::string& key, std::string value) {
    _sessionParameters[key] = std::move(value);
}

void AttributionSdk::Start(Config config) {
    // Set before the first report, which `Report` would otherwise drop. Parameters added before
    // `Start` go with the session too.
    _config = std::move(config);
    Report("session", {{"app", _config->appToken},
                       {"environment", _config->environment == Environment::Production ? "production" : "sandbox"}});
}

void AttributionSdk::Report(const std::string& kind, Journal::Fields fields) {
    if (!_config) return;
    // `Suppress` silences only the log; the journal still gets the entry.
    if (_config->logLevel != LogLevel::Suppress) Engine::Log::Info("Attribution: {}", kind);
    fields.insert(_sessionParameters.begin(), _sessionParameters.end());
    _journal.Append(kind, std::move(fields));
}

}  // namespace Platform
