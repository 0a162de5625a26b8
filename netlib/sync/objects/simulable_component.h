#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// A base for components that every peer simulates for itself from one starting state.
class SimulableComponent : public Engine::Component {
public:
    virtual void OnSerializeSpawn(Scheme& scheme) = 0;
};

}  // namespace SyncKit
