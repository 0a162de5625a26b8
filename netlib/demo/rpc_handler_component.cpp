/*
 * Raises a counter on the server and sends the result out a moment later. The button handlers
 * differ only in their role checks and all end in the same request RPC. `ServerIncrementCounter`
 * raises the count at once, then leaves the second RPC to a timer. Changes to `_serverCount` pass
 * through `SetServerCount`, which keeps the label in step.
 */
#include "netlib/demo/rpc_handler_component.h"

#include "engine/core/scenes.h"
#include "netlib/demo/count_rpcs.h"
#include "netlib/sync/sync_manager.h"

namespace Demos::inline Source {
namespace {

namespace Log = Engine::Log;
using SyncKit::SyncManager;

// Logs and reports but stops nothing by itself, so the caller has to return on false.
bool RequireServer() {
    if (!SyncManager::IsServer()) Log::Error("Attempting to call Server RPC in non-server section.");
    return SyncManager::IsServer();
}

}  // namespace

void RPCHandlerComponent::Created() {
    if (const Engine::Object* label = Engine::Scenes::Get().FindObject(TextObjectName)) {
        _serverText = label->Get<Engine::Ui::Text>();
    }
}

void RPCHandlerComponent::HandleClientRPC() {
    if (!SyncManager::IsClient()) return Log::Error("Attempting to call Client RPC in non-client section.");
    Log::Info("Calling client rpc");
    ClientRequestIncrementCountRPC();
}

void RPCHandlerComponent::HandleClientServerRPC() {
    Log::Info("Calling ClientServer rpc");
    ClientRequestIncrementCountRPC();
}

void RPCHandlerComponent::HandleServerRPC() {
    if (!RequireServer()) return;
    Log::Info("Calling server rpc");
    ClientRequestIncrementCountRPC();
}

void RPCHandlerComponent::ClientRequestIncrementCountRPC() {
    RequestIncrementCountRPC(Uid()).Execute();
}

void RPCHandlerComponent::ServerIncrementCounter() {
    if (!RequireServer()) return;
    IncrementServer();
    DelayedDispatchServerCountSyncRPC(syncRPCDelay);
}

void RPCHandlerComponent::DelayedDispatchServerCountSyncRPC(float delay) {
    CallAfter(delay, [this] { DispatchServerCountSyncRPC(); });
}

// Reads the count when the delay is over, not when the rise happened. With a delay of 1, rises
// from 4 at 0 s and 0.5 s both send 6.
void RPCHandlerComponent::DispatchServerCountSyncRPC() {
    SyncServerCountRPC(Uid(), _serverCount).Execute();
}

void RPCHandlerComponent::SetServerCount(int32_t count) {
    _serverCount = count;
    // Without a label the count is still kept.
    if (_serverText) _serverText->SetValue(fmt::format("Count: {0}", count));
}

}  // namespace Demos::inline Source
