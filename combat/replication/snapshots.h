#pragma once

#include <limits>
#include <optional>

#include "combat/replication/payload_checks.h"
#include "matchnet/client/timeline.h"

namespace Aerovant::Gameplay {

/// Paces an owner's snapshots by game time.
class SnapshotTimer {
public:
    /// Call once a frame; true when a snapshot is due.
    bool Tick(float interval) {
        _syncTimer += Time::Delta();
        if (_syncTimer < interval) return false;
        _syncTimer -= interval;
        return true;
    }

private:
    float _syncTimer = 0;
};

/// The moment that the present fixed step stands for, on the match clock. That clock moves only between frames, and a
/// replica that followed it as it is would advance in uneven steps.
float ReplayTime();

// A factor above 1 carries the motion on past `to`.
JetSyncArgs Blend(const JetSyncArgs& from, const JetSyncArgs& to, float factor);
MissileSyncArgs Blend(const MissileSyncArgs& from, const MissileSyncArgs& to, float factor);

/// A replica's state at `now`: between two snapshots, or at most `extrapolationLimit` seconds past the last. There is
/// none until the time of the first snapshot.
template <class Snapshot>
std::optional<Snapshot> Interpolate(Networking::Timeline<Snapshot>& timeline, float now, float extrapolationLimit) {
    const auto [from, to] = timeline.GetPointsAround(now);
    if (!to || (!from && now < to->Timestamp)) return {};
    if (!from) return to->Data;

    const float span = to->Timestamp - from->Timestamp;
    const float time = std::min(now, to->Timestamp + extrapolationLimit);
    const float factor = span > std::numeric_limits<float>::denorm_min() ? (time - from->Timestamp) / span : 1;
    const Snapshot blended = Blend(from->Data, to->Data, factor);
    return IsWellFormed(blended) ? blended : to->Data;
}

}  // namespace Aerovant::Gameplay
