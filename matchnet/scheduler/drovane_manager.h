#pragma once

#include "engine/core/core.h"

namespace Aerovant::Networking {

/// The room's side of the scheduler: it reports the room's status, pings, and passes on the request to terminate.
/// Its `Start` has to run before the first report.
class DrovaneManager : public Component {
public:
    float pingInterval = 30;

    /// Both are raised on the main thread.
    Event<> OnTerminating;
    Event<> OnTerminated;

    void Start() override;
    void Update() override;

    void SetReady();
    void SetOccupied();
    void Terminate();

    float SecondsUntilPing() const { return pingInterval - _pingTimer; }

private:
    void HandleTerminating();

    float _pingTimer = 0;
};

}  // namespace Aerovant::Networking
