/*
 * Matches replies and errors to the callbacks of pending requests by id, and pushes to their
 * handlers by route. Either outcome takes out its own callback and drops the other before calling,
 * so a second answer for that id finds nothing. Nothing here locks, so calls must not overlap
 * across threads.
 */
#include "metagame/velora/event_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

// A callback may change the maps or destroy the client, so each is taken out before it is called.
namespace Velora {

void EventManager::AddCallBack(uint32_t id, DataCallback callback, ErrorCallback errorCallBack) {
    if (id == 0) return;
    // Either callback may be empty, so a pending id can sit in just one of the maps.
    if (_callBackMap.contains(id) || _errorCallBackMap.contains(id)) {
        throw std::logic_error(fmt::format("Request {} is already pending", id));
    }
    if (callback) _callBackMap.emplace(id, std::move(callback));
    if (errorCallBack) _errorCallBackMap.emplace(id, std::move(errorCallBack));
}

void EventManager::InvokeCallBack(uint32_t id, const std::string& data) {
    const auto entry = _callBackMap.extract(id);
    ClearCallbacks(id);
    if (entry) entry.mapped()(data);
}

void EventManager::InvokeErrorCallBack(uint32_t id, const VeloraError& error) {
    const auto entry = _errorCallBackMap.extract(id);
    ClearCallbacks(id);
    if (entry) entry.mapped()(error);
}

void EventManager::ClearCallbacks(uint32_t id) {
    _callBackMap.erase(id);
    _errorCallBackMap.erase(id);
}

void EventManager::AddOnRouteEvent(const std::string& route, DataCallback callback) {
    _eventMap[route].push_back(std::move(callback));
}

void EventManager::RemoveOnRouteEvent(const std::string& route) {
    _eventMap.erase(route);
}

void EventManager::InvokeOnEvent(const std::string& route, const std::string& data) {
    const auto found = _eventMap.find(route);
    if (found == _eventMap.end()) return;
    // Runs over a copy, so a handler may add or remove handlers; one added now first hears the
    // next push.
    for (const DataCallback& handler : std::vector(found->second)) handler(data);
}

void EventManager::Dispose() {
    const auto pending = std::exchange(_errorCallBackMap, {});
    _callBackMap.clear();
    _eventMap.clear();
    for (const auto& entry : pending) {
        Engine::Log::Guarded([&] { entry.second({InternalErrorCode, "velora exited"}); });
    }
}

}  // namespace Velora
