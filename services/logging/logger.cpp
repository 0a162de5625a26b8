/*
 * Turns messages with named placeholders into text for the engine's log. Each level method
 * compares its threshold and hands over to `Write`, which numbers the placeholders through
 * `Sanitize` and fills them by position. `Logger::LogError` goes to whichever logger the world's
 * state holds at that moment.
 */
#include "services/logging/logger.h"

#include <fmt/args.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Brakken::Logging {
namespace {

struct InstalledLogger {
    std::shared_ptr<ILogger> logger = std::make_shared<NullLogger>();
};

void Write(Engine::Log::Level level, std::string_view message, const LogArguments& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    // The store refers to the strings instead of copying them, so `args` must outlive the
    // formatting below.
    for (const std::string& value : args) values.push_back(std::cref(value));
    Engine::Log::Write(level, fmt::vformat(Sanitizer::Sanitize(message), values) + "\n Fields: ");
}

}  // namespace

void EngineLogger::LogDebug(std::string_view message, const LogArguments& args) {
    if (LogLevel() <= LogLevel::Debug) Write(Engine::Log::Level::Info, message, args);
}

void EngineLogger::LogWarning(std::string_view message, const LogArguments& args) {
    if (LogLevel() <= LogLevel::Warning) Write(Engine::Log::Level::Warning, message, args);
}

void EngineLogger::LogError(std::string_view message, const LogArguments& args) {
    if (LogLevel() <= LogLevel::Error) Write(Engine::Log::Level::Error, message, args);
}

std::string Sanitizer::Sanitize(std::string_view text) {
    std::string result;
    int index = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        // A brace opens a placeholder only if `}` comes before the next newline. "{a} to {a}"
        // becomes "{0} to {1}": a repeated name takes a value of its own.
        const size_t end = text[i] == '{' ? text.find_first_of("}\n", i) : text.npos;
        if (end == text.npos || text[end] != '}') continue;
        result += std::to_string(index++);
        // The next pass then copies the closing brace.
        i = end - 1;
    }
    return result;
}

std::shared_ptr<ILogger>& Logger::logger() {
    return Engine::WorldState<InstalledLogger>().logger;
}

void Logger::LogError(std::string_view message, const LogArguments& args) {
    logger()->LogError(message, args);
}

}  // namespace Brakken::Logging
