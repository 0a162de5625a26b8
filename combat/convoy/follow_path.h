#pragma once

#include "app/data/tuning/ship_data.h"
#include "engine/core/core.h"
#include "engine/core/path.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {

/// Sails a ship along its route. Its place depends on game time alone, so all devices agree without a message.
class FollowPath : public Component {
public:
    void Created() override { _totalTime = shipData->StartingEta(); }
    void FixedUpdate() override;

    /// Seconds to the end of the route.
    float Eta() const { return static_cast<float>(std::max(0.0, _totalTime - _elapsedTime)); }

    Event<> onArrive;

    const ShipData* shipData = nullptr;
    Path path;

private:
    double _totalTime = 0;
    double _elapsedTime = 0;
    bool _done = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayConvoy
