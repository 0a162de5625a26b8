#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/type_name.h"

namespace Engine::Log {
namespace {

struct Sinks {
    std::mutex mutex;
    Level terminalLevel = Level::Warning;
    std::vector<const Listener::Function*> listeners;
};

Sinks& GetSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

void Write(Level level, std::string_view text) {
    static constexpr const char* labels[] = {"debug", "info", "warning", "error"};
    Sinks& sinks = GetSinks();
    const std::lock_guard lock(sinks.mutex);
    if (level >= sinks.terminalLevel) {
        std::fputs(fmt::format("[{}] {}\n", labels[static_cast<int>(level)], text).c_str(), stderr);
    }
    for (const Listener::Function* listener : sinks.listeners) (*listener)(level, text);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void SetTerminalLevel(Level level) {
    const std::lock_guard lock(GetSinks().mutex);
    GetSinks().terminalLevel = level;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", TypeName(typeid(exception)), exception.what());
    } catch (...) {
        return "unknown exception";
    }
}

void Exception(const std::exception_ptr& error) {
    Write(Level::Error, Describe(error));
}

Listener::Listener(Function function) : _function(std::move(function)) {
    const std::lock_guard lock(GetSinks().mutex);
    GetSinks().listeners.push_back(&_function);
}

Listener::~Listener() {
    const std::lock_guard lock(GetSinks().mutex);
    std::erase(GetSinks().listeners, &_function);
}

}  // namespace Engine::Log
