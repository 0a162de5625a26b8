#include "platform/stand_ins/sidecar_client.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr auto StartUpPatience = 60s;
constexpr auto LaterPatience = 3s;
constexpr auto RetryPause = 500ms;
constexpr auto CallTimeout = 3s;
constexpr auto EndGrace = 3s;
constexpr size_t MaxWaitingCalls = 16;  // far more kinds than a room uses

}  // namespace

SidecarClient::SidecarClient(std::string baseUrl, std::function<void(const std::string&)> debug)
    : _baseUrl(std::move(baseUrl)), _debug(std::move(debug)) {
    if (_baseUrl.ends_with('/')) _baseUrl.pop_back();
}

SidecarClient::~SidecarClient() {
    if (!_thread.joinable()) return;
    std::unique_lock lock(_mutex);
    _endDeadline = Clock::now() + EndGrace;
    lock.unlock();
    _changed.notify_one();
    _thread.join();
}

bool SidecarClient::Start() {
    if (!_thread.joinable() && (_baseUrl.starts_with("http://") || _baseUrl.starts_with("https://"))) {
        _patientUntil = Clock::now() + StartUpPatience;
        _thread = std::thread(&SidecarClient::Run, this);
    }
    return _thread.joinable();
}

bool SidecarClient::Queue(std::string kind, std::string method, const std::string& path, std::string json) {
    if (!_thread.joinable()) return false;
    const std::lock_guard lock(_mutex);
    const auto earlier = std::ranges::find(_queue, kind, &Waiting::first);
    if (earlier != _queue.end()) {
        const Http::Request& waiting = earlier->second;
        if (waiting.method == method && waiting.url == _baseUrl + path && waiting.body == json) return true;
        _queue.erase(earlier);
    }
    if (_queue.size() >= MaxWaitingCalls) {
        Engine::Log::Warning("The room scheduler is not told {}: too many calls wait for it", path);
        return false;
    }
    _queue.emplace_back(std::move(kind), Http::Request{.url = _baseUrl + path,
                                                       .method = std::move(method),
                                                       .headers = {{"Content-Type", "application/json"}},
                                                       .body = std::move(json),
                                                       .timeout = CallTimeout});
    _changed.notify_one();
    return true;
}

void SidecarClient::Run() {
    while (const std::optional<Http::Request> request = NextRequest()) {
        if (Deliver(*request)) continue;
        const std::lock_guard lock(_mutex);
        if (_endDeadline) return;
    }
}

std::optional<Http::Request> SidecarClient::NextRequest() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_queue.empty() || _endDeadline; });
    if (_queue.empty() || (_endDeadline && Clock::now() > *_endDeadline)) return std::nullopt;
    Http::Request request = std::move(_queue.front().second);
    _queue.pop_front();
    return request;
}

bool SidecarClient::Deliver(const Http::Request& request) {
    const Clock::time_point deadline = std::max(_patientUntil, Clock::now() + LaterPatience);
    do {
        const Http::Response response = Http::SendAndWait(request);
        // Only the path, here and below: the address may hold the room's credential.
        if (_debug) _debug(fmt::format("{}: status {}", request.url.substr(_baseUrl.size()), response.status));
        if (!response.IsNetworkError() && response.status < 500) {
            _patientUntil = {};
            return true;
        }
        if (!std::exchange(_hasReportedSilence, true)) {
            Engine::Log::Warning("No room scheduler in reach ({}); the room works on its own", response.error);
        }
    } while (Clock::now() < deadline && Pause());
    return false;
}

bool SidecarClient::Pause() {
    std::unique_lock lock(_mutex);
    return !_changed.wait_for(lock, RetryPause, [this] { return _endDeadline.has_value(); });
}

}  // namespace Platform
