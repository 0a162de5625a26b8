#pragma once

#include <typeindex>

#include "netlib/sync/protocol/packets.h"

namespace SyncKit {

struct RpcOptions {
    bool Unreliable = false;
    /// A client runs its own call when the server sends it back, and so in the same order as everyone else.
    bool LoopbackExecute = false;
    bool DoNotExecuteLocally = false;
};

/// A remote call: an object whose fields are its arguments. Each receiver makes a new one, reads it and runs it. A
/// class takes part through `SyncManager::RegisterRPC`.
class SyncRPC {
public:
    using Options = RpcOptions;

    virtual ~SyncRPC() = default;

    /// A blank call of the class at that place in the registry. Throws when there is none.
    static std::unique_ptr<SyncRPC> Create(uint8_t index);

    /// Runs the call here, if it should, and sends it. While not connected it runs here whatever its class says.
    void Execute(Options options = {}, OptionalFilter filter = {});
    /// Takes its arguments from a packet, whose filter it may change.
    void Read(SyncPacket_RPC& packet);

    bool IsValid() const { return _isValid; }
    /// A walk or an execution that finds that the call cannot run clears this, and the call goes no further.
    void SetIsValid(bool isValid) { _isValid = isValid; }

    virtual void OnSerialize(Scheme& scheme, uint64_t senderId, OptionalFilter& filter) = 0;
    /// `delay` is the call's age in seconds.
    virtual void OnExecute(float delay) = 0;
    virtual bool ShouldServerExecute() const = 0;
    virtual bool ShouldClientExecute() const = 0;
    virtual bool ShouldServerAcceptClientRequests() const = 0;

private:
    bool ShouldExecuteHere() const;

    bool _isValid = true;
};

/// An entry of the registry of remote calls.
struct RpcType {
    template <class T>
    static RpcType Of() {
        return {typeid(T), []() -> std::unique_ptr<SyncRPC> { return std::make_unique<T>(); }};
    }

    /// With its namespaces.
    std::string FullName() const;

    std::type_index type;
    std::unique_ptr<SyncRPC> (*create)();
};

/// Hands a text to every peer's `OnDebug` hook.
class RPC_SyncManager_Debug final : public SyncRPC {
public:
    explicit RPC_SyncManager_Debug(std::string text = {}) : debug(std::move(text)) {}

    void OnSerialize(Scheme& scheme, uint64_t, OptionalFilter&) override { scheme.Set(debug); }
    void OnExecute(float delay) override;
    bool ShouldServerExecute() const override { return true; }
    bool ShouldClientExecute() const override { return true; }
    bool ShouldServerAcceptClientRequests() const override { return true; }

    std::string debug;
};

}  // namespace SyncKit
