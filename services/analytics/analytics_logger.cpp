/*
 * Formats events as text in one logger, and keeps the table that makes loggers from their class
 * names.
 */
#include "services/analytics/analytics_logger.h"

#include <fmt/format.h>

#include "services/analytics/kestrin.h"
#include "services/core/singleton.h"

namespace Orlo::Modules::AnalyticsModule {

void ConsoleAnalyticsLogger::LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) {
    // Assigning starts the text afresh, so it holds the latest event only.
    _lastLine = fmt::format("LogEvent eventId:{} oneTime:{}\nparameters: ", eventId, ToText(oneTime));
    for (const auto& [key, value] : parameters) _lastLine += fmt::format("{}: {}\n", key, value);
}

// The keys are derived from the types, so configured names must match what DottedName gives.
LoggerClasses::LoggerClasses()
    : factories{
          {DottedName(typeid(ConsoleAnalyticsLogger)), [] { return std::make_shared<ConsoleAnalyticsLogger>(); }},
          {DottedName(typeid(KestrinAnalyticsLogger)), [] { return std::make_shared<KestrinAnalyticsLogger>(); }}} {}

LoggerClasses& LoggerClasses::Get() {
    return Engine::WorldState<LoggerClasses>();
}

}  // namespace Orlo::Modules::AnalyticsModule
