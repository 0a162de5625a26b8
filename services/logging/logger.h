#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Brakken::Logging {

enum class LogLevel { Verbose, Debug, Information, Warning, Error, Fatal };

/// The values of a message's placeholders, in their order of appearance.
using LogArguments = std::vector<std::string>;

/// Messages name their placeholders in braces, as in "No route {route}". Outside text belongs in the arguments.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogDebug(std::string_view message, const LogArguments& args = {}) = 0;
    virtual void LogWarning(std::string_view message, const LogArguments& args = {}) = 0;
    virtual void LogError(std::string_view message, const LogArguments& args = {}) = 0;
};

class NullLogger final : public ILogger {
public:
    void LogDebug(std::string_view, const LogArguments&) override {}
    void LogWarning(std::string_view, const LogArguments&) override {}
    void LogError(std::string_view, const LogArguments&) override {}
};

/// Writes to the engine's log.
class EngineLogger final : public ILogger {
public:
    Logging::LogLevel LogLevel() const { return LogLevel::Verbose; }

    void LogDebug(std::string_view message, const LogArguments& args) override;
    void LogWarning(std::string_view message, const LogArguments& args) override;
    void LogError(std::string_view message, const LogArguments& args) override;
};

namespace Sanitizer {

/// Numbers the placeholders from 0, whatever their names.
std::string Sanitize(std::string_view text);

}  // namespace Sanitizer

namespace Logger {

/// The world's logger: a `NullLogger` until start-up installs another. Other threads keep a copy of it.
std::shared_ptr<ILogger>& logger();
void LogError(std::string_view message, const LogArguments& args = {});

}  // namespace Logger
}  // namespace Brakken::Logging
