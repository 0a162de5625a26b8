#pragma once

#include "engine/ui/text.h"
#include "netlib/sync/objects/sync_behaviour.h"

namespace Demos::inline Source {

/// A demo of remote calls: a counter on the server, which anyone may ask it to raise and which it shows to every client
/// a moment later. It replicates no state, so a newcomer learns the count only with the next rise.
class RPCHandlerComponent : public SyncKit::SyncBehaviour {
public:
    /// The object whose text shows the count.
    static constexpr const char* TextObjectName = "ServerCount";

    float syncRPCDelay = 1;

    void Created() override;
    void OnStartOnline() override {}
    void OnSerialize(SyncKit::Scheme&, bool, uint64_t, SyncKit::OptionalFilter&) override {}
    void OnReceivedSync(float) override {}

    // For buttons: one that only a client may press, one for either side, and one for the server.
    void HandleClientRPC();
    void HandleClientServerRPC();
    void HandleServerRPC();

    void ClientRequestIncrementCountRPC();
    void ServerIncrementCounter();
    void IncrementServer() { SetServerCount(_serverCount + 1); }
    void SyncServerCount(int32_t count) { SetServerCount(count); }
    void DelayedDispatchServerCountSyncRPC(float delay);
    void DispatchServerCountSyncRPC();
    void SetServerCount(int32_t count);

private:
    Engine::Ref<Engine::Ui::Text> _serverText;
    int32_t _serverCount = 0;
};

}  // namespace Demos::inline Source
