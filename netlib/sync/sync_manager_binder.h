#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// Ticks the running role in every fixed step, whatever scene is loaded. A second binder switches itself off.
class SyncManagerBinder : public Engine::Component {
public:
    static SyncManagerBinder* Instance();
    static void EnsureInstance();

    void Created() override;
    void FixedUpdate() override;
};

}  // namespace SyncKit
