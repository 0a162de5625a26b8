#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/http.h"

namespace Platform {

/// Sends REST calls to the scheduler's sidecar, in order, on a thread of its own.
///
/// A call that gets no answer is tried again: patiently at first, since the sidecar starts beside the room and may be
/// the slower one, and later only briefly. Meanwhile the calls behind it wait, but only the latest call of each kind:
/// the sidecar needs to hear the room's latest state, not every state it has been in.
class SidecarClient {
public:
    SidecarClient(std::string baseUrl, std::function<void(const std::string&)> debug);
    /// Sends what is left, until a call goes unanswered or a short while has passed.
    ~SidecarClient();

    /// False unless the address is an HTTP one.
    bool Start();
    /// False unless started, or when too many kinds of call wait already. A call like one that waits is that one; a
    /// different one of the same kind takes its place at the end of the queue. Any thread may call it.
    bool Queue(std::string kind, std::string method, const std::string& path, std::string json);

private:
    using Clock = std::chrono::steady_clock;
    using Waiting = std::pair<std::string, Http::Request>;  // with its kind

    void Run();
    std::optional<Http::Request> NextRequest();
    /// Whether there was an answer in the end.
    bool Deliver(const Http::Request& request);
    /// Whether the pause ran its course, rather than being cut short by the end.
    bool Pause();

    std::string _baseUrl;
    const std::function<void(const std::string&)> _debug;
    Clock::time_point _patientUntil;
    bool _hasReportedSilence = false;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Waiting> _queue;
    std::optional<Clock::time_point> _endDeadline;
    std::thread _thread;
};

}  // namespace Platform
