/*
 * Accepts peers up to a limit and forwards the transport's events to its own. Listen must create
 * the manager before Wait is called, while Update skips polling until then. Without a transport
 * thread, the owner sleeps in Wait and the world's mailbox wakes it.
 */
#include "matchnet/room/server.h"

#include "engine/core/mailbox.h"

namespace Aerovant::Networking {

void Server::Enabled() {
    _listener.OnConnectionRequest.Add(WhileEnabled(), [this](Platform::ConnectionRequest& request) {
        // With a limit of 4 and 4 peers connected, a fifth request is rejected.
        _manager->ConnectedPeersCount() < connectedPeersLimit ? request.Accept() : request.Reject();
    });
    _listener.OnPeerConnected.Add(WhileEnabled(), std::cref(OnPeerConnected));
    _listener.OnPeerDisconnected.Add(
        WhileEnabled(), [this](const TransportPeer& peer, Platform::DisconnectReason) { OnPeerDisconnected(peer); });
    _listener.OnReceive.Add(WhileEnabled(), std::cref(OnReceive));
}

void Server::Update() {
    if (_manager) _manager->PollEvents();
}

void Server::Destroyed() {
    // The wake-up callback uses _manager, so it is removed before the manager goes.
    if (!hasOwnThread) World::Current().GetMailbox()->SetWakeUp(nullptr);
    _manager = nullptr;
}

void Server::Listen() {
    if (_manager) return;
    auto manager = std::make_unique<Platform::PeerManager>(_listener, Platform::TransportSettings{
                                                                          .disconnectTimeout = disconnectTimeout,
                                                                          .pingInterval = pingInterval,
                                                                          .updateTime = updateTime,
                                                                          .hasOwnThread = hasOwnThread,
                                                                      });
    // Stored after it has started, so if Start throws, _manager stays null and Listen can be
    // called again.
    manager->Start(port);
    _manager = std::move(manager);
    if (!hasOwnThread) World::Current().GetMailbox()->SetWakeUp([this] { _manager->Wake(); });
}

void Server::Wait(float seconds) {
    // Rounds up, so a wait of 0.0004 s becomes 1 ms; rounded down to 0, it would make the caller's
    // loop spin until the timer is due.
    _manager->Wait(std::chrono::ceil<std::chrono::milliseconds>(FromSeconds(seconds)));
}

}  // namespace Aerovant::Networking
