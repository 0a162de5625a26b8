#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The process's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

/// Lines below this level stay off the terminal; listeners get them all. Warnings and errors show by default.
void SetTerminalLevel(Level level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

/// The exception's type and message.
std::string Describe(const std::exception_ptr& error);
void Exception(const std::exception_ptr& error);

/// Runs `function`; an exception that leaves it is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Exception(std::current_exception());
    }
}

/// Receives every line for as long as it exists, on the writer's thread and under the log's lock.
class Listener {
public:
    using Function = std::function<void(Level, std::string_view)>;

    explicit Listener(Function function);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    Function _function;
};

}  // namespace Engine::Log
