#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// Carries work from any thread to a world's main thread. Shared, so that a late sender may outlive the world.
class Mailbox {
public:
    /// `action` runs at the start of the next frame, or never if the world ends first.
    void Post(Action action);

    /// Ends the present or the next `Wait`, as every post does.
    void Wake();

    /// For a host that steps its world only when there is something to do. Main thread only, like `Deliver`.
    void Wait(std::chrono::nanoseconds timeout);
    void Deliver();

private:
    std::mutex _mutex;
    std::condition_variable _woken;
    bool _isWoken = false;
    std::vector<Action> _posted;
    std::vector<Action> _delivering;
};

}  // namespace Engine
