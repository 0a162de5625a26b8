#pragma once

#include <set>
#include <span>
#include <typeindex>

#include "services/analytics/analytics_data.h"
#include "services/analytics/kestrin.h"
#include "services/monitoring/monitor.h"

namespace google::protobuf {
class Message;
}

namespace Orlo::Modules::AnalyticsModule {

/// Hands each event to every logger in turn, the SDK's first. It holds at most one logger of each class.
class AnalyticsInternal {
public:
    explicit AnalyticsInternal(std::span<const AnalyticsData::AnalyticsLogger> availableLoggers);

    void Initialize(const std::string& apiKey);

    void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime);
    /// A null message is skipped.
    void LogEvent(const google::protobuf::Message* message, bool oneTime);
    void LogMonitorEvent(const std::string& eventId, const TextMap& parameters) const;

    void AddLogger(std::shared_ptr<IAnalyticsLogger> logger);
    /// Frees the logger's class for another, even when this is not the instance that was added.
    void RemoveLogger(const IAnalyticsLogger& logger);
    void RemoveAllLoggers();

    /// Takes the headers, and knows the installation.
    IKestrin& Kestrin() const { return *_kestrin; }

private:
    void AddNamedLogger(const std::string& className);

    std::shared_ptr<IKestrin> _kestrin = std::make_shared<KestrinAnalyticsLogger>();
    std::vector<std::shared_ptr<IAnalyticsLogger>> _loggers;
    std::set<std::type_index> _loggersTypes;
    Monitor _monitor{"Analytics"};
};

}  // namespace Orlo::Modules::AnalyticsModule
