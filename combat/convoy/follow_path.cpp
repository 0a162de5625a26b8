/*
 * Poses the ship by the share of its travel time that has elapsed, and raises onArrive once, at
 * the end.
 */
#include "combat/convoy/follow_path.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {

void FollowPath::FixedUpdate() {
    _elapsedTime += Time::FixedDelta;
    if (_done) return;

    const auto fraction = static_cast<float>(_elapsedTime / _totalTime);
    Owner().SetPose(path.PointAt(fraction), path.RotationAt(fraction));
    // The final pose is already set when onArrive runs.
    _done = _elapsedTime >= _totalTime;
    if (_done) onArrive();
}

}  // namespace Aerovant::Gameplay::inline GameplayConvoy
