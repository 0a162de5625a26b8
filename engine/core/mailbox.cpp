#include "engine/core/mailbox.h"

#include "engine/core/log.h"

namespace Engine {

void Mailbox::Post(Action action) {
    const std::lock_guard lock(_mutex);
    _posted.push_back(std::move(action));
    if (_wake) _wake();
}

void Mailbox::SetWakeUp(Action wake) {
    const std::lock_guard lock(_mutex);
    _wake = std::move(wake);
    if (_wake && !_posted.empty()) _wake();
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
