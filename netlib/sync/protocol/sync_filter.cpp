/*
 * Builds filters for common cases and carries them over the wire. OnSerialize sends four flags
 * first and then just the parts they announce, so a reader knows what follows.
 */
#include "netlib/sync/protocol/sync_filter.h"

namespace SyncKit {

const SyncFilter SyncFilter::ServerOnly;

// With a bitmask of 0 nobody matches by bits, so the included peers are the only clients reached.
SyncFilter SyncFilter::ForPeers(Peers includePeers, Peers excludePeers) {
    return ForBitmask(0, std::move(includePeers), std::move(excludePeers));
}

SyncFilter SyncFilter::ForBitmask(uint64_t bitmask, Peers includePeers, Peers excludePeers) {
    return {bitmask, std::nullopt, 0, std::move(includePeers), std::move(excludePeers)};
}

// All bits are set, which leaves the choice to the sphere for a peer with a nonzero bitmask.
SyncFilter SyncFilter::Around(Vec3 point, float radius, Peers includePeers, Peers excludePeers) {
    return {AllBits, point, radius, std::move(includePeers), std::move(excludePeers)};
}

SyncFilter::SyncFilter(uint64_t bitmask, std::optional<Vec3> point, float radius, Peers includePeers,
                       Peers excludePeers)
    : bitmask(bitmask),
      point(point),
      radius(radius),
      includePeers(std::move(includePeers)),
      excludePeers(std::move(excludePeers)) {}

void SyncFilter::OnSerialize(Scheme& scheme) {
    bool hasBitmask = bitmask != AllBits, hasPoint = point.has_value();
    bool hasInclude = !includePeers.empty(), hasExclude = !excludePeers.empty();
    for (bool* flag : {&hasBitmask, &hasPoint, &hasInclude, &hasExclude}) scheme.Set(*flag);

    // A full bitmask costs one flag. The reader has to set it again, because a new filter starts
    // at 0.
    if (hasBitmask) {
        scheme.SetCompressed(bitmask);
    } else if (scheme.IsReading()) {
        bitmask = AllBits;
    }
    if (hasPoint) {
        scheme.Set(point ? *point : point.emplace());
        scheme.Set(radius);
    }
    const auto setPeer = [&](auto& slot) { scheme.SetCompressed(slot.Value); };
    if (hasInclude) scheme.Set(includePeers, setPeer, Scheme::DefaultMaxLength);
    if (hasExclude) scheme.Set(excludePeers, setPeer, Scheme::DefaultMaxLength);
}

}  // namespace SyncKit
