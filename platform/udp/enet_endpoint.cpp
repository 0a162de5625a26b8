/*
 * Runs one ENet host and lays a key handshake over ENet's own connect. The dialling side sends its
 * key on channel 0 once ENet reports the connection; the other side turns that into a `Requested`
 * event and waits for `Accept` or `Close`. `Service` drives it all: it feeds ENet's events through
 * `Handle`, ends overdue handshakes and returns the gathered link events. A peer's `data` points
 * to its entry in `_sessions`, or is null when it has none, and `End` cuts that tie before erasing
 * the entry.
 */
#include "platform/udp/enet_endpoint.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <enet/time.h>
#include <fcntl.h>
#include <fmt/format.h>

namespace Platform {
namespace {

// Channel 0 carries the handshake. The others are the delivery kinds, and carry nothing but messages.
constexpr uint8_t ControlChannel = 0;
// The number of a `DeliveryKind` doubles as its channel, so kinds have to lie between 1 and 4.
constexpr size_t ChannelCount = 5;
// Neither code may be 0, which `HandlePacket` uses for "no code".
constexpr uint8_t RequestCode = 1;
constexpr uint8_t AcceptCode = 2;

// Bounds one round, so that a busy socket cannot keep `Service` from its sessions. Reaching it
// sets `_hasBacklog`, and the next wait is then zero.
constexpr int MaxEventsPerService = 256;

ENetHost* CreateHost(int port, int peerSlots) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    // Checked before the cast, which would turn 65536 into 0 and so ask for any free port.
    if (!std::in_range<uint16_t>(port)) throw std::out_of_range(fmt::format("{} is not a port", port));
    const ENetAddress address{ENET_HOST_ANY, static_cast<uint16_t>(port)};
    ENetHost* const host = enet_host_create(&address, peerSlots, ChannelCount, 0, 0);
    if (!host) {
        // Saved first, because formatting the message may change `errno`.
        const int cause = errno;
        throw std::system_error(cause, std::generic_category(), fmt::format("Cannot listen on UDP port {}", port));
    }
    // A program started by this process must not inherit the socket and keep the port taken.
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    // Both are 32 MiB by default, which any peer could make us allocate.
    host->maximumPacketSize = TransportPeer::MaxMessageSize;
    // This limit is per peer and covers packets that are not yet delivered.
    host->maximumWaitingData = 4 * TransportPeer::MaxMessageSize;
    return host;
}

/// Never `UNRELIABLE_FRAGMENT`: under loss it leaks a counter until the connection stalls. Without it, an unreliable
/// message that needs several datagrams travels reliably.
uint32_t PacketFlags(DeliveryKind kind) {
    // With no flag ENet sends unreliably but in order, and discards a packet that arrives after a
    // newer one.
    switch (kind) {
        case DeliveryKind::Sequenced: return 0;
        case DeliveryKind::Unreliable: return ENET_PACKET_FLAG_UNSEQUENCED;
        default: return ENET_PACKET_FLAG_RELIABLE;
    }
}

void SendPacket(ENetPeer& peer, uint8_t channel, std::span<const uint8_t> data, uint32_t flags) {
    ENetPacket* const packet = enet_packet_create(data.data(), data.size(), flags);
    // ENet owns the packet once it is queued. A refused one is still ours to free, and the caller
    // is not told.
    if (packet && enet_peer_send(&peer, channel, packet) < 0) enet_packet_destroy(packet);
}

void SendControl(ENetPeer& peer, uint8_t code, std::string text = {}) {
    // The code goes in front: a request with the key "ab" travels as the bytes 1, 'a', 'b'.
    text.insert(text.begin(), static_cast<char>(code));
    SendPacket(peer, ControlChannel, {reinterpret_cast<const uint8_t*>(text.data()), text.size()},
               ENET_PACKET_FLAG_RELIABLE);
}

}  // namespace

EnetEndpoint::EnetEndpoint(int port, const TransportSettings& settings)
    : _settings(settings), _host(CreateHost(port, settings.peerSlots)), _simulator(*_host) {
    _simulator.Set(settings.simulation);
}

EnetEndpoint::~EnetEndpoint() {
    // Destroying the host tells nobody, so without this the other sides would notice only by their
    // timeouts.
    for (ENetPeer& peer : Slots()) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(_host);
}

std::shared_ptr<PeerLink> EnetEndpoint::NewLink() {
    auto link = std::make_shared<PeerLink>();
    link->id = _nextPeerId++;
    return link;
}

void EnetEndpoint::Connect(const std::shared_ptr<PeerLink>& link, const std::string& key) {
    ENetAddress address{.port = static_cast<uint16_t>(link->port)};
    // The comparison catches a port that did not fit: 65537 becomes 1 and no longer matches.
    // Looking up a host name can block.
    const bool isKnown = address.port == link->port && enet_address_set_host(&address, link->address.c_str()) == 0;
    ENetPeer* const peer = isKnown ? enet_host_connect(_host, &address, ChannelCount, 0) : nullptr;
    // A bad address, or no free slot, is reported like any other failed connection, since the
    // caller is long gone when this runs.
    if (!peer) return _events.push_back({LinkEvent::Type::Ended, link});
    peer->roundTripTime = _settings.reconnectDelay;  // the first guess, and so the pause before a resend
    // Ten attempts with a delay of 500 ms, for example, give the whole handshake 5000 ms.
    Begin(link, *peer, Phase::Dialling, _settings.maxConnectAttempts * _settings.reconnectDelay, key);
}

void EnetEndpoint::Accept(const PeerLink& link) {
    // The session may have ended while the application was deciding; the acceptance then goes
    // nowhere.
    if (Session* session = Find(link)) {
        session->phase = Phase::Open;
        SendControl(*session->peer, AcceptCode);
    }
}

void EnetEndpoint::Send(const PeerLink& link, std::span<const uint8_t> message, DeliveryKind kind) {
    if (Session* session = Find(link)) {
        SendPacket(*session->peer, static_cast<uint8_t>(kind), message, PacketFlags(kind));
    }
}

void EnetEndpoint::Close(const PeerLink& link) {
    if (Session* session = Find(link)) End(*session);
}

std::vector<LinkEvent> EnetEndpoint::Service() {
    _simulator.ReleaseDueDatagrams();
    // A stray oversized datagram makes ENet report a failure; the socket stays readable, so nothing is missed.
    int handled = 0;
    for (ENetEvent event; handled < MaxEventsPerService && enet_host_service(_host, &event, 0) > 0; ++handled) {
        Handle(event);
    }
    // A full batch may have left events behind, for which the socket need not become readable
    // again.
    _hasBacklog = handled == MaxEventsPerService;
    TendSessions();
    for (ENetPeer& peer : Slots()) CapResendInterval(peer);

    // ENet's counters are 32 bits wide and would wrap, so they are emptied into our totals on each
    // round.
    _traffic.packetsSent += std::exchange(_host->totalSentPackets, 0);
    _traffic.packetsReceived += std::exchange(_host->totalReceivedPackets, 0);
    _traffic.bytesSent += std::exchange(_host->totalSentData, 0);
    _traffic.bytesReceived += std::exchange(_host->totalReceivedData, 0);
    return std::exchange(_events, {});
}

int EnetEndpoint::MillisecondsUntilDue() const {
    if (_hasBacklog) return 0;
    if (const auto held = _simulator.MillisecondsUntilDue()) return std::min(*held, _settings.updateTime);
    const auto isFree = [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; };
    // With all slots free there is nothing to ping or resend, and a newcomer shows up on the
    // socket.
    return std::ranges::all_of(Slots(), isFree) ? -1 : _settings.updateTime;
}

bool EnetEndpoint::IsSayingGoodbye() const {
    // Asks the slots, because `End` has already erased the sessions of peers that are still
    // closing.
    return std::ranges::any_of(Slots(), [](const ENetPeer& peer) {
        return peer.state == ENET_PEER_STATE_DISCONNECT_LATER || peer.state == ENET_PEER_STATE_DISCONNECTING;
    });
}

EnetEndpoint::Session* EnetEndpoint::Find(const PeerLink& link) {
    const auto found = _sessions.find(link.id);
    return found == _sessions.end() ? nullptr : &found->second;
}

void EnetEndpoint::Begin(std::shared_ptr<PeerLink> link, ENetPeer& peer, Phase phase, int handshakeTime,
                         std::string key) {
    const int32_t id = link->id;
    const auto deadline = Clock::now() + std::chrono::milliseconds(handshakeTime);
    // A map never moves its elements, so this pointer holds until `End` erases the entry.
    peer.data = &(_sessions[id] = {std::move(link), &peer, phase, deadline, std::move(key)});
}

void EnetEndpoint::End(Session& session) {
    // ENet may still report events for this peer. `HandleConnect` would also take a leftover
    // pointer for a connection that we dialled.
    session.peer->data = nullptr;
    // Lets queued packets go out first. It does nothing if ENet has already freed the slot.
    enet_peer_disconnect_later(session.peer, 0);
    const int32_t id = session.link->id;
    _events.push_back({LinkEvent::Type::Ended, std::move(session.link)});
    // This destroys `session`, so callers must not touch it afterwards; the id was copied because
    // the link has been moved away.
    _sessions.erase(id);
}

void EnetEndpoint::Handle(const ENetEvent& event) {
    auto* const session = static_cast<Session*>(event.peer->data);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
        HandleConnect(*event.peer);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (session) HandlePacket(*session, event.channelID, {event.packet->data, event.packet->dataLength});
        // A received packet belongs to us, even when its session has ended and nobody reads it.
        enet_packet_destroy(event.packet);
    } else if (session) {
        End(*session);
    }
}

void EnetEndpoint::HandleConnect(ENetPeer& peer) {
    // 0 keeps ENet's default for the number of resends. With equal minimum and maximum, time alone
    // decides when a silent peer is given up.
    enet_peer_timeout(&peer, 0, _settings.disconnectTimeout, _settings.disconnectTimeout);
    enet_peer_ping_interval(&peer, _settings.pingInterval);
    // With no deceleration the throttle stays open; otherwise it drops unreliable messages when the ping wavers.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);

    // `Connect` has stored a session for a peer that we dialled. A peer that called us has none
    // yet, and gets a deadline for sending its key.
    if (const auto* session = static_cast<Session*>(peer.data)) {
        SendControl(peer, RequestCode, session->key);
    } else {
        Begin(NewLink(), peer, Phase::AwaitingKey, _settings.disconnectTimeout);
    }
}

void EnetEndpoint::HandlePacket(Session& session, uint8_t channel, std::span<const uint8_t> data) {
    const bool isMessage = channel != ControlChannel;
    const uint8_t code = isMessage || data.empty() ? 0 : data.front();

    // Channels overtake each other, so the server's first message can be here before its acceptance.
    if (session.phase == Phase::Dialling && (code == AcceptCode || isMessage)) {
        session.phase = Phase::Open;
        _events.push_back({LinkEvent::Type::Accepted, session.link});
    }
    // The phase moves on at once, so a repeated request raises no second event.
    if (session.phase == Phase::AwaitingKey && code == RequestCode) {
        session.phase = Phase::AwaitingDecision;
        _events.push_back({LinkEvent::Type::Requested, session.link, {data.begin() + 1, data.end()}});
    }
    // Comes after the step that opens the session, so a message that overtook the acceptance
    // yields `Accepted` and then `Received`. Messages before the decision are dropped.
    if (session.phase == Phase::Open && isMessage) {
        _events.push_back({LinkEvent::Type::Received, session.link, {data.begin(), data.end()}, DeliveryKind{channel}});
    }
}

void EnetEndpoint::TendSessions() {
    const Clock::time_point now = Clock::now();
    for (auto next = _sessions.begin(); next != _sessions.end();) {
        // Steps on before `End` can erase the element.
        Session& session = (next++)->second;
        session.link->roundTrip = static_cast<int>(session.peer->roundTripTime);
        // Multiplies first, as the division drops fractions: 3277 of 65536 gives 5.
        session.link->lossPercent = static_cast<int>(session.peer->packetLoss * 100 / ENET_PEER_PACKET_LOSS_SCALE);
        // Waiting for the application's decision counts too, so a request that is not polled in
        // time ends here.
        if (session.phase != Phase::Open && now >= session.handshakeDeadline) End(session);
    }
}

/// ENet doubles the pause with every resend. That leaves a connect with four attempts in five seconds, and holds up a
/// channel for seconds after a few losses in a row.
void EnetEndpoint::CapResendInterval(ENetPeer& peer) const {
    ENetList* const sent = &peer.sentReliableCommands;
    for (ENetListIterator node = enet_list_begin(sent); node != enet_list_end(sent); node = enet_list_next(node)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
        // With a delay of 500, a round trip of 600 and a variance of 50 the cap is 800 ms; with
        // 100 and 20 it stays 500.
        const auto cap =
            std::max<uint32_t>(_settings.reconnectDelay, peer.roundTripTime + 4 * peer.roundTripTimeVariance);
        command.roundTripTimeout = std::min(command.roundTripTimeout, cap);
        const uint32_t due = command.sentTime + command.roundTripTimeout;
        // ENet looks for overdue commands only once `nextTimeout` has passed, so a shorter pause
        // has to bring that forward too.
        if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
    }
}

}  // namespace Platform
