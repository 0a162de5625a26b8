/*
 * Serializes the two counter RPCs and, when one executes, passes it to the RPCHandlerComponent of
 * the object whose uid it carries.
 */
#include "netlib/demo/count_rpcs.h"

#include "netlib/demo/rpc_handler_component.h"
#include "netlib/sync/objects/sync_object.h"

namespace Demos::inline Source {
namespace {

using namespace SyncKit;

// Gives null when there is no uid or no object is found for it; both OnExecute methods then do
// nothing, so an RPC for a missing object is dropped silently.
RPCHandlerComponent* FindHandler(const std::optional<Uid>& uid) {
    const SyncObject* const object = uid ? SyncObject::GetByUid(*uid) : nullptr;
    return object ? object->Owner().Get<RPCHandlerComponent>() : nullptr;
}

}  // namespace

void RequestIncrementCountRPC::OnSerialize(Scheme& scheme, uint64_t, OptionalFilter&) {
    scheme.Set(_objectUid);
}

void RequestIncrementCountRPC::OnExecute(float) {
    if (RPCHandlerComponent* handler = FindHandler(_objectUid)) handler->ServerIncrementCounter();
}

void SyncServerCountRPC::OnSerialize(Scheme& scheme, uint64_t, OptionalFilter&) {
    scheme.Set(_targetObjectUid);
    scheme.Set(_serverCount);
}

void SyncServerCountRPC::OnExecute(float) {
    if (RPCHandlerComponent* handler = FindHandler(_targetObjectUid)) handler->SyncServerCount(_serverCount);
}

}  // namespace Demos::inline Source
