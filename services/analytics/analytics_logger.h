#pragma once

#include <functional>
#include <map>
#include <memory>

#include "services/core/parameters.h"

namespace Orlo::Modules::AnalyticsModule {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) = 0;
};

/// For development: keeps the last event as a line that a console can show.
class ConsoleAnalyticsLogger final : public IAnalyticsLogger {
public:
    void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) override;
    const std::string& LastLine() const { return _lastLine; }

private:
    std::string _lastLine;
};

/// The logger classes that the settings asset can name, by their dotted full names.
struct LoggerClasses {
    LoggerClasses();

    static LoggerClasses& Get();

    std::map<std::string, std::function<std::shared_ptr<IAnalyticsLogger>()>> factories;
};

}  // namespace Orlo::Modules::AnalyticsModule
