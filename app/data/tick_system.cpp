#include "app/data/tick_system.h"

namespace Aerovant::Core {

void TickSystem::AddRunner(ITickRunner& runner) {
    if (std::ranges::find(_runnersList, Ref(runner)) == _runnersList.end()) _runnersList.emplace_back(runner);
}

void TickSystem::RemoveRunner(ITickRunner& runner) {
    std::erase(_runnersList, Ref(runner));
}

void TickSystem::FixedUpdate() {
    // By index: a runner's observers may end the session, which empties the list.
    for (size_t i = 0; i < _runnersList.size(); ++i) {
        if (ITickRunner* const runner = _runnersList[i].Get()) runner->ExecuteOnTick();
    }
}

}  // namespace Aerovant::Core
