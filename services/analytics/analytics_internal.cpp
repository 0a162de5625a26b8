/*
 * Passes each event to a list of loggers, with a set of their classes beside it that must change
 * together with the list. Configured loggers are created by name from LoggerClasses. A protobuf
 * message is first turned into a name and text parameters, then takes the same path as an event
 * given as text.
 */
#include "services/analytics/analytics_internal.h"

#include "platform/product.h"
#include "services/analytics/protobuf_kestrin_parser.h"

namespace Orlo::Modules::AnalyticsModule {

AnalyticsInternal::AnalyticsInternal(std::span<const AnalyticsData::AnalyticsLogger> availableLoggers) {
    AddLogger(_kestrin);
    for (const AnalyticsData::AnalyticsLogger& entry : availableLoggers) {
        // Inside the loop, so a logger that throws while being created is reported and the rest
        // are still added.
        try {
            if (entry.Enable) AddNamedLogger(entry.Logger);
        } catch (const std::exception&) {
            LogMonitorEvent("faildToInstantiate", {{"logger", entry.Logger}});
        }
    }
}

void AnalyticsInternal::Initialize(const std::string& apiKey) {
    if (!_kestrin->Initialized()) _kestrin->Initialize(apiKey, Platform::Product::IsDevelopmentBuild());
}

void AnalyticsInternal::LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
    // Loops over a copy, so a logger may add or remove loggers while it handles the event.
    for (const auto& logger : std::vector(_loggers)) logger->LogEvent(eventId, parameters, oneTime);
}

void AnalyticsInternal::LogEvent(const google::protobuf::Message* message, bool oneTime) {
    if (!message) return;
    LogEvent(ProtobufKestrinParser::GetProtoName(message), ProtobufKestrinParser::ToStringMap(message), oneTime);
}

void AnalyticsInternal::LogMonitorEvent(const std::string& eventId, const TextMap& parameters) const {
    _monitor.LogEvent(eventId, parameters);
}

void AnalyticsInternal::AddLogger(std::shared_ptr<IAnalyticsLogger> logger) {
    if (!logger) return;
    const IAnalyticsLogger& added = *logger;
    if (_loggersTypes.insert(typeid(added)).second) _loggers.push_back(std::move(logger));
}

void AnalyticsInternal::RemoveLogger(const IAnalyticsLogger& logger) {
    // The class is read first, because the erasure below may destroy the object that the parameter
    // refers to.
    _loggersTypes.erase(typeid(logger));
    std::erase_if(_loggers, [removed = &logger](const auto& held) { return held.get() == removed; });
}

void AnalyticsInternal::RemoveAllLoggers() {
    _loggers.clear();
    _loggersTypes.clear();
}

void AnalyticsInternal::AddNamedLogger(const std::string& className) {
    const auto& factories = LoggerClasses::Get().factories;
    const auto found = factories.find(className);
    if (found == factories.end()) return;
    std::shared_ptr<IAnalyticsLogger> logger = found->second();
    // The SDK's logger already exists as _kestrin, so a second one made by name is dropped.
    if (!dynamic_cast<IKestrin*>(logger.get())) AddLogger(std::move(logger));
}

}  // namespace Orlo::Modules::AnalyticsModule
