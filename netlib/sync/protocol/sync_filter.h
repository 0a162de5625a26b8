#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// Chooses which clients the server passes a packet on to. The lists come first: an excluded peer never gets it, and
/// an included one otherwise always does. Any other peer has to match both the bitmask and the sphere.
struct SyncFilter final : Scheme::ISerializable {
    using Peers = std::vector<uint64_t>;

    /// Reaches nobody beyond the server, as a new filter does.
    static const SyncFilter ServerOnly;

    static SyncFilter ForPeers(Peers includePeers, Peers excludePeers = {});
    static SyncFilter ForBitmask(uint64_t bitmask, Peers includePeers = {}, Peers excludePeers = {});
    static SyncFilter Around(Vec3 point, float radius, Peers includePeers = {}, Peers excludePeers = {});

    SyncFilter() = default;
    SyncFilter(uint64_t bitmask, std::optional<Vec3> point, float radius, Peers includePeers = {},
               Peers excludePeers = {});

    bool IsServerOnly() const { return bitmask == 0 && includePeers.empty(); }
    void OnSerialize(Scheme& scheme) override;

    uint64_t bitmask = 0;  ///< matches a peer that shares a bit with it
    std::optional<Vec3> point;
    /// Matches peers inside the sphere, and those of unknown position. A negative one matches the rest.
    float radius = 0;
    Peers includePeers;
    Peers excludePeers;
};

/// None reaches everyone.
using OptionalFilter = std::optional<SyncFilter>;

}  // namespace SyncKit
