/*
 * Joins one binding handle to an EventManager. Send numbers a request, files its callbacks and
 * hands it to the binding; the answer comes back through the listener methods, which look the
 * callbacks up by that number. Dispose ends this for good, and a later Send fails at once through
 * its error callback.
 */
#include "metagame/velora/velora_client.h"

#include "engine/core/log.h"

namespace Velora {

VeloraClient::VeloraClient(int connectionTimeout)
    : VeloraClient(false, std::nullopt, connectionTimeout, nullptr, nullptr) {}

VeloraClient::VeloraClient(bool enableReconnect, const std::optional<std::string>& certificateName,
                           int connectionTimeout, std::shared_ptr<IVeloraQueueDispatcher> queueDispatcher,
                           std::shared_ptr<IVeloraBinding> binding)
    : _binding(binding ? std::move(binding) : std::make_shared<VeloraBinding>()) {
    // Comes before CreateClient, since a client keeps the dispatcher that was current when it was
    // made.
    _binding->SetQueueDispatcher(queueDispatcher ? std::move(queueDispatcher) : MainQueueDispatcher::Create(true));
    // The presence of a certificate name turns TLS on; polling stays off.
    _client = _binding->CreateClient(certificateName.has_value(), false, enableReconnect, connectionTimeout, _listener);
    if (certificateName) _binding->SetCertificateName(*certificateName);
}

VeloraClient::~VeloraClient() {
    if (!_disposed) Dispose();
}

void VeloraClient::Connect(const std::string& host, int port, const HandshakeOptions& handshakeOpts) {
    _binding->Connect(_client, host, port, Engine::Json::ToText(handshakeOpts));
}

void VeloraClient::Dispose() {
    Engine::Log::Info("VeloraClient Disposed {}", _client);
    // The flag is set before the pending requests fail, so an error callback that sends again is
    // refused at once, and one that calls Dispose returns here.
    if (std::exchange(_disposed, true)) return;
    _eventManager.Dispose();
    _reqUid = 0;
    _binding->Disconnect(_client);
    _binding->Dispose(std::exchange(_client, 0));
    _listener.reset();  // what the dispatcher still holds for this client runs nothing
}

void VeloraClient::OnRequestResponse(uint32_t rid, const std::string& body) {
    _eventManager.InvokeCallBack(rid, body);
}

void VeloraClient::OnRequestError(uint32_t rid, const VeloraError& error) {
    _eventManager.InvokeErrorCallBack(rid, error);
}

void VeloraClient::OnNetworkEvent(VeloraNetWorkState state, const std::optional<NetworkError>& error) {
    NetWorkStateChangedEvent(state, error);
}

void VeloraClient::OnUserDefinedPush(const std::string& route, const std::string& body) {
    _eventManager.InvokeOnEvent(route, body);
}

SharedSerializer VeloraClient::SerializerFor(bool isProtobuf) const {
    return isProtobuf ? SerializerFactory->CreateProtobufSerializer(_binding->ClientSerializer(_client))
                      : SerializerFactory->CreateJsonSerializer();
}

void VeloraClient::Send(const std::string& route, std::string bytes, DataCallback onReply, ErrorCallback onError,
                        int timeout) {
    if (_disposed) {
        if (onError) onError({InternalErrorCode, "Failed to send request"});
        return;
    }
    // The callbacks are filed before the request leaves, as its answer could arrive before Request
    // returns. Ids start at 1 because AddCallBack ignores 0.
    _eventManager.AddCallBack(++_reqUid, std::move(onReply), std::move(onError));
    _binding->Request(_client, route, std::move(bytes), _reqUid, timeout);
}

void VeloraClient::Listen(const std::string& route, DataCallback onPush) {
    _eventManager.AddOnRouteEvent(route, std::move(onPush));
}

}  // namespace Velora
