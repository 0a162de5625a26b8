#pragma once

#include "netlib/sync/protocol/sync_filter.h"
#include "netlib/sync/protocol/uid.h"

namespace SyncKit {

class SyncObject;

struct SyncOptions {
    bool Unreliable = false;
    /// Sends although the object is another peer's. The server still decides whether to take it.
    bool IgnoreOwnership = false;
    /// The server passes the state on as it came, before its own behaviour reacts to it.
    bool BypassServer = false;
};

/// One replicated piece of an object's state. It sits beside a `SyncObject`, which lists it.
class SyncBehaviour : public Engine::Component {
public:
    using Options = SyncOptions;

    /// The object has got its uid. On a copy, this comes before any state is read.
    virtual void OnStartOnline() = 0;
    /// Writes or reads the state, all of it when `isSpawning`. `syncerId` is whose data it is: on a client, what comes
    /// in is always the server's. A writer may set the packet's `filter`, and a reader on the server may change it.
    virtual void OnSerialize(Scheme& scheme, bool isSpawning, uint64_t syncerId, OptionalFilter& filter) = 0;
    /// A state has been read that is `delay` seconds old.
    virtual void OnReceivedSync(float delay) = 0;

    void Sync(Options options = {}, OptionalFilter filter = {});

    SyncKit::SyncObject& SyncObject() const;
    const std::optional<SyncKit::Uid>& Uid() const;
    bool IsOnline() const;
    uint64_t OwnerPeerId() const;
    bool IsOwnedByLocalPeer() const;

private:
    mutable SyncKit::SyncObject* _syncObject = nullptr;  // on the same object, so it lives as long as this
};

}  // namespace SyncKit
