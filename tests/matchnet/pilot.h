#pragma once

#include "matchnet/client/networking_manager.h"

namespace Testing {

using namespace Aerovant;
using namespace Aerovant::Networking;

/// A match client in the current world, which writes down what it is told.
class Pilot : public Tracked {
public:
    static constexpr float Delay = 0.25f;

    explicit Pilot(Platform::NetworkSimulation simulation = {}, float pingInterval = 0.05f);
    ~Pilot();

    NetworkingManager* operator->() const { return manager.Get(); }

    [[nodiscard]] bool Connect(int port);
    /// Connects and says "ready".
    void Join(int port, int32_t index);
    /// The indexes that the match started with, in rising order; none if it never did.
    std::vector<int32_t> WaitForStart() const;
    /// Returns once the room has handled the events and the "ready" sent so far.
    [[nodiscard]] bool WaitUntilHeard() const;

    Ref<NetworkingManager> manager;
    std::vector<int32_t> leavers;
    bool hasLostTheRoom = false;

private:
    NetworkingData _tuning;
    std::optional<Task<MatchStart>> _start;
};

}  // namespace Testing
