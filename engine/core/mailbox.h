#pragma once

#include <mutex>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// Carries work from any thread to a world's main thread. Shared, so that a late sender may outlive the world.
class Mailbox {
public:
    /// `action` runs at the start of the next frame, or never if the world ends first.
    void Post(Action action);

    /// For a host that sleeps between frames: `wake` is called with every post, on the poster's thread.
    void SetWakeUp(Action wake);

    /// Main thread only.
    void Deliver();

private:
    std::mutex _mutex;
    Action _wake;
    std::vector<Action> _posted;
    std::vector<Action> _delivering;
};

}  // namespace Engine
