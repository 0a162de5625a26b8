#pragma once

#include "services/core/parameters.h"

namespace Orlo::Modules {

/// Sends a module's technical events, named "<module id>.<event id>", to the monitoring plug-in.
class Monitor {
public:
    explicit Monitor(std::string id, TextMap defaultParameters = {})
        : Id(std::move(id)), DefaultParameters(std::move(defaultParameters)) {}

    /// The parameters go over the defaults.
    void LogEvent(const std::string& eventId, const TextMap& parameters = {}) const;

    std::string Id;
    TextMap DefaultParameters;
};

namespace MonitoringModule::MonitoringAndroidBinding {

/// Starts the plug-in with the first event.
void LogEvent(const std::string& eventId, const TextMap& parameters);

}  // namespace MonitoringModule::MonitoringAndroidBinding
}  // namespace Orlo::Modules
