/*
 * Gathers actions from any thread under a lock and runs them in Update. Callers hold the shared
 * queue, not the component, so they can still dispatch after the component is gone.
 */
#include "metagame/velora/queue_dispatcher.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace Velora {

using namespace Engine;

class MainQueueDispatcher::Queue final : public IVeloraQueueDispatcher {
public:
    void Dispatch(Action action) override {
        const std::lock_guard lock(_lock);
        _actions.push_back(std::move(action));
    }

    void SwapWith(std::vector<Action>& empty) {
        const std::lock_guard lock(_lock);
        _actions.swap(empty);
    }

private:
    std::mutex _lock;
    std::vector<Action> _actions;
};

MainQueueDispatcher::MainQueueDispatcher() : _queue(std::make_shared<Queue>()) {}

std::shared_ptr<IVeloraQueueDispatcher> MainQueueDispatcher::Create(bool keepAcrossScenes) {
    auto& instance = WorldState<Ref<MainQueueDispatcher>>();
    // Only the call that makes the dispatcher heeds keepAcrossScenes.
    if (!instance) {
        instance = Scenes::Get().Active().AddObject("MainQueueDispatcher").Add<MainQueueDispatcher>();
        if (keepAcrossScenes) Scenes::Get().KeepAcrossLoads(instance->Owner());
    }
    return instance->_queue;
}

void MainQueueDispatcher::Update() {
    // The lock covers just the swap, so an action may itself dispatch; what it adds waits for the
    // next Update. The list must come in empty, or old actions would return to the queue.
    _queue->SwapWith(_actionsCopy);
    for (const Action& action : _actionsCopy) {
        try {
            action();
        } catch (...) {
            Log::Error("Exception ocurred on dispatcher list: {}", Log::Describe(std::current_exception()));
        }
    }
    _actionsCopy.clear();
}

}  // namespace Velora
