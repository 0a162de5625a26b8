#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Velora {

/// Takes an action from any thread to where it should run.
class IVeloraQueueDispatcher {
public:
    virtual ~IVeloraQueueDispatcher() = default;
    virtual void Dispatch(Engine::Action action) = 0;
};

/// Runs an action at once, on the calling thread.
class NullVeloraQueueDispatcher final : public IVeloraQueueDispatcher {
public:
    void Dispatch(Engine::Action action) override { action(); }
};

/// Runs what the network threads report on the main thread, once a frame and in order.
class MainQueueDispatcher final : public Engine::Component {
public:
    MainQueueDispatcher();

    /// The queue of the world's one dispatcher, which is made on first use. The queue may outlive the world.
    static std::shared_ptr<IVeloraQueueDispatcher> Create(bool keepAcrossScenes);

    void Update() override;

private:
    class Queue;

    std::shared_ptr<Queue> _queue;
    std::vector<Engine::Action> _actionsCopy;
};

}  // namespace Velora
