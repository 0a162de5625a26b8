#include "engine/core/mailbox.h"

#include "engine/core/log.h"

namespace Engine {

void Mailbox::Post(Action action) {
    {
        const std::lock_guard lock(_mutex);
        _posted.push_back(std::move(action));
    }
    Wake();
}

void Mailbox::Wake() {
    {
        const std::lock_guard lock(_mutex);
        _isWoken = true;
    }
    _woken.notify_one();
}

void Mailbox::Wait(std::chrono::nanoseconds timeout) {
    std::unique_lock lock(_mutex);
    _woken.wait_for(lock, timeout, [this] { return _isWoken; });
    _isWoken = false;
}

void Mailbox::Deliver() {
    {
        const std::lock_guard lock(_mutex);
        _posted.swap(_delivering);
    }
    for (const Action& action : _delivering) Log::Guarded(action);
    _delivering.clear();
}

}  // namespace Engine
