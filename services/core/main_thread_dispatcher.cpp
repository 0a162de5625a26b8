/*
 * Collects actions from any thread in a locked queue and runs them on the main thread in Update.
 * Only the queue is shared between threads; the component and the world are touched on the main
 * thread alone.
 */
#include "services/core/main_thread_dispatcher.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/waits.h"
#include "engine/core/world.h"

namespace Orlo::Modules {

void MainThreadDispatcher::Queue::Dispatch(Engine::Action action) {
    if (!action) return;
    const std::lock_guard lock(_lock);
    _actions.push_back(std::move(action));
}

void MainThreadDispatcher::Queue::DispatchAfter(float seconds, Engine::Action action) {
    // The routine is started from within a queued action because Create needs the current world.
    // The delay therefore counts from the frame that runs this action, not from the call.
    if (action) Dispatch([seconds, action] { Create().StartRoutine(DispatchAfterProcess(seconds, action)); });
}

MainThreadDispatcher& MainThreadDispatcher::Create() {
    auto& instance = Engine::WorldState<Engine::Ref<MainThreadDispatcher>>();
    if (!instance) {
        Engine::Scenes& scenes = Engine::Scenes::Get();
        Engine::Object& object = scenes.Active().AddObject("Orlo.Modules.MainThreadDispatcher");
        instance = object.Add<MainThreadDispatcher>();
        scenes.KeepAcrossLoads(object);
    }
    return *instance;
}

void MainThreadDispatcher::Update() {
    {
        const std::lock_guard lock(_queue->_lock);
        // The actions run after the lock is released, so one of them may call Dispatch without a
        // deadlock; what it adds runs in the next Update. The copy must be empty here, or old
        // actions would return to the queue.
        _actionsCopy.swap(_queue->_actions);
    }
    for (const Engine::Action& action : _actionsCopy) {
        // Caught one by one, so an action that throws does not keep the rest from running.
        try {
            action();
        } catch (...) {
            Engine::Log::Error("Exception occurred on dispatcher list: {}",
                               Engine::Log::Describe(std::current_exception()));
        }
    }
    _actionsCopy.clear();
}

// The parameters are taken by value, as the queued action that started the routine is gone before
// the wait ends.
Engine::Routine MainThreadDispatcher::DispatchAfterProcess(float seconds, Engine::Action action) {
    co_await Engine::WaitSeconds(seconds);
    action();
}

}  // namespace Orlo::Modules
