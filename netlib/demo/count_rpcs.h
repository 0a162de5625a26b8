/*
 * Defines a pair of RPCs that carry an object's counter between server and clients. One runs only
 * on the server and may come from a client; the other runs only on clients and is not accepted
 * from them. Both name their object by uid.
 */
#pragma once

#include "netlib/sync/objects/sync_rpc.h"

namespace Demos::inline Source {

/// Asks the server to raise an object's counter.
class RequestIncrementCountRPC final : public SyncKit::SyncRPC {
public:
    // Without arguments the RPC has no target, and executing it does nothing.
    explicit RequestIncrementCountRPC(std::optional<SyncKit::Uid> objectUid = {}) : _objectUid(std::move(objectUid)) {}

    void OnSerialize(SyncKit::Scheme& scheme, uint64_t senderId, SyncKit::OptionalFilter& filter) override;
    void OnExecute(float delay) override;
    bool ShouldServerExecute() const override { return true; }
    bool ShouldClientExecute() const override { return false; }
    // The request starts at a client, so the server has to accept it from there.
    bool ShouldServerAcceptClientRequests() const override { return true; }

private:
    std::optional<SyncKit::Uid> _objectUid;
};

/// Tells the clients the server's count. No client can send it.
class SyncServerCountRPC final : public SyncKit::SyncRPC {
public:
    explicit SyncServerCountRPC(std::optional<SyncKit::Uid> targetObjectUid = {}, int32_t serverCount = 0)
        : _targetObjectUid(std::move(targetObjectUid)), _serverCount(serverCount) {}

    void OnSerialize(SyncKit::Scheme& scheme, uint64_t senderId, SyncKit::OptionalFilter& filter) override;
    void OnExecute(float delay) override;
    bool ShouldServerExecute() const override { return false; }
    bool ShouldClientExecute() const override { return true; }
    bool ShouldServerAcceptClientRequests() const override { return false; }

private:
    std::optional<SyncKit::Uid> _targetObjectUid;
    int32_t _serverCount;
};

}  // namespace Demos::inline Source
