#pragma once

#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Core {

class ITickRunner : public Tracked {
public:
    virtual ~ITickRunner() = default;
    virtual void ExecuteOnTick() = 0;
};

/// Gives plain objects a call in every fixed step, in the order they were added, for as long as it is enabled.
class TickSystem : public Component {
public:
    void AddRunner(ITickRunner& runner);
    void RemoveRunner(ITickRunner& runner);
    void ClearRunners() { _runnersList.clear(); }

    void FixedUpdate() override;

private:
    std::vector<Ref<ITickRunner>> _runnersList;
};

}  // namespace Aerovant::Core
