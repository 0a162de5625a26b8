/*
 * Collects log lines through a listener and keeps the errors until a test takes them; the
 * destructor reports those left over as a failure. One mutex guards both buffers.
 */
#include "tests/support/log_recorder.h"

#include <gtest/gtest.h>

namespace Testing {

LogRecorder::LogRecorder()
    : _listener([this](Engine::Log::Level level, std::string_view text) {
          const std::lock_guard lock(_mutex);
          // The line break keeps a search from matching across the end of one message and the
          // start of the next.
          _everything.append(text).push_back('\n');
          if (level == Engine::Log::Level::Error) _errors.emplace_back(text);
      }) {}

LogRecorder::~LogRecorder() {
    const std::lock_guard lock(_mutex);
    if (!_errors.empty()) ADD_FAILURE() << _errors.size() << " unexpected errors in the log, the first: " << _errors[0];
}

size_t LogRecorder::TakeErrors(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; });
}

bool LogRecorder::Contains(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return _everything.find(text) != _everything.npos;
}

}  // namespace Testing
