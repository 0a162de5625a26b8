#pragma once

#include <mutex>

#include "engine/core/component.h"

namespace Orlo::Modules {

/// Runs actions on the main thread in its next frame, in the order they were handed in.
class MainThreadDispatcher : public Engine::Component {
public:
    /// The way in for other threads, which have no current world. Take it on the main thread; it may outlive the world.
    class Queue {
    public:
        void Dispatch(Engine::Action action);
        /// Waits `seconds` of scaled time on the main thread first.
        void DispatchAfter(float seconds, Engine::Action action);

    private:
        friend class MainThreadDispatcher;

        std::mutex _lock;
        std::vector<Engine::Action> _actions;
    };

    /// The load-time hook.
    static void Initialize() { Create(); }
    static MainThreadDispatcher& Create();
    static std::shared_ptr<Queue> SharedQueue() { return Create()._queue; }

    static void Dispatch(Engine::Action action) { SharedQueue()->Dispatch(std::move(action)); }
    static void DispatchAfter(float seconds, Engine::Action action) {
        SharedQueue()->DispatchAfter(seconds, std::move(action));
    }

    void Update() override;

private:
    static Engine::Routine DispatchAfterProcess(float seconds, Engine::Action action);

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    std::vector<Engine::Action> _actionsCopy;
};

}  // namespace Orlo::Modules
