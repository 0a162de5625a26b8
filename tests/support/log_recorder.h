#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Records the log. An error that the test has not taken by the end fails it, since the engine survives exceptions
/// that would otherwise go unseen.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Takes the errors that contain `text`, and returns how many there were.
    size_t TakeErrors(std::string_view text = "");
    /// Whether a line of any level contained `text`.
    bool Contains(std::string_view text);

private:
    std::mutex _mutex;
    std::string _everything;
    std::vector<std::string> _errors;
    Engine::Log::Listener _listener;
};

}  // namespace Testing
