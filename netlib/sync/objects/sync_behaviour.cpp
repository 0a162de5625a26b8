/*
 * Lets a behaviour send its state and ask about ownership by forwarding to the `SyncObject` beside
 * it, which holds the uid and builds the packets.
 */
#include "netlib/sync/objects/sync_behaviour.h"

#include "netlib/sync/objects/sync_object.h"

namespace SyncKit {

void SyncBehaviour::Sync(Options options, OptionalFilter filter) {
    SyncObject().Sync(*this, options, std::move(filter));
}

SyncObject& SyncBehaviour::SyncObject() const {
    // Looked up on first use and kept, so later calls skip the search.
    if (!_syncObject) _syncObject = &Owner().Require<SyncKit::SyncObject>();
    return *_syncObject;
}

const std::optional<Uid>& SyncBehaviour::Uid() const {
    return SyncObject().Uid();
}

bool SyncBehaviour::IsOnline() const {
    return SyncObject().IsOnline();
}

uint64_t SyncBehaviour::OwnerPeerId() const {
    return SyncObject().OwnerPeerId();
}

bool SyncBehaviour::IsOwnedByLocalPeer() const {
    return SyncObject().IsOwnedByLocalPeer();
}

}  // namespace SyncKit
