/*
 * Lays an event's parameters over the monitor's defaults and sends the result to a plug-in, which
 * is found and initialised on first use and then remembered in the world's state.
 */
#include "services/monitoring/monitor.h"

#include "engine/core/world.h"
#include "platform/plugins/plugin.h"

namespace Orlo::Modules {

void Monitor::LogEvent(const std::string& eventId, const TextMap& parameters) const {
    TextMap merged = DefaultParameters;
    // Defaults {a: 1, b: 2} with parameters {b: 3} give {a: 1, b: 3}.
    for (const auto& [key, value] : parameters) merged[key] = value;
    MonitoringModule::MonitoringAndroidBinding::LogEvent(Id + '.' + eventId, merged);
}

void MonitoringModule::MonitoringAndroidBinding::LogEvent(const std::string& eventId, const TextMap& parameters) {
    struct State {
        Platform::Plugin* MonitoringWrapper = nullptr;
    };
    Platform::Plugin*& plugin = Engine::WorldState<State>().MonitoringWrapper;
    if (!plugin) {
        plugin = Platform::Plugins::Find(Platform::PluginClass::Monitoring);
        // The pointer stays null, so this event is dropped and the next one searches again.
        if (!plugin) return;
        plugin->Call("Init", Platform::Activity());
    }
    plugin->Call("send", eventId, AndroidUtils::HashMapFromDictionary(parameters));
}

}  // namespace Orlo::Modules
