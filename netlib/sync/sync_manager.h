#pragma once

#include "netlib/scheme/scheme_protocol.h"
#include "netlib/sync/objects/sync_rpc.h"
#include "netlib/sync/protocol/packets.h"
#include "netlib/sync/transport/endpoint.h"

namespace SyncKit {

class Connection;

/// The library's facade. A world runs one role at most: the server, or a client. All of it works on the main thread,
/// and what comes in is handled in the fixed step.
class SyncManager {
public:
    class IRole : public virtual IEndpoint {
    public:
        /// Stamps and sends the packet. A server sends it to every client that passes its filter but
        /// `skipConnection`, and makes it look `addDelayMs` older.
        virtual void Transmit(SyncPacket& packet, bool reliable, const Connection* skipConnection,
                              int32_t addDelayMs) = 0;
        virtual void Tick() = 0;
        virtual void Disconnect() = 0;
        virtual void DisconnectPeer(uint64_t peerId) = 0;
        virtual void SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position) = 0;
    };

    /// The application may replace any of these, but not with an empty function.
    struct HookTable {
        std::function<bool(const std::string& prefabName, const Uid& uid, uint64_t peerId)>
            ServerShouldAcceptObjectCreation = [](const std::string&, const Uid&, uint64_t) { return true; };
        std::function<void(uint64_t peerId, uint64_t bitmask, Vec3 position)> ServerOnReceiveContextChange =
            SetPeerContext;
        std::function<void(uint64_t peerId)> ServerOnClientEnter = [](uint64_t) {};
        std::function<void(uint64_t peerId)> ServerOnClientLeave = [](uint64_t) {};
        std::function<void(uint64_t peerId)> ClientOnEnter = [](uint64_t) {};
        std::function<void()> ClientOnLeave = [] {};
        std::function<void(const std::string& debug)> OnDebug = [](auto& debug) { Engine::Log::Info("{}", debug); };
    };

    static constexpr auto TicksPerSecond = static_cast<int32_t>(1 / Engine::Time::FixedDelta);
    static constexpr auto MillisPerTick = static_cast<int32_t>(Engine::Time::FixedDelta * 1000);

    SyncManager() = delete;

    static SchemeSerialization::SchemeProtocol& Protocol();
    static HookTable& Hooks();

    /// Every peer has to register the same classes, in any order, before its role starts.
    template <std::derived_from<SyncRPC> T>
    static void RegisterRPC() {
        RegisterRPC(RpcType::Of<T>());
    }
    /// By full class name. A packet names its class by the place in this list.
    static std::span<const RpcType> GetSupportedRPCs();

    /// Both do nothing while a role runs. `StartServer` throws when the port cannot be had.
    static void StartServer(int32_t serverPort, const std::string& password);
    /// The client dials from its first tick on, and again whenever it is not connected.
    static void StartClient(const std::string& address, int32_t port, const std::string& password);
    /// Resets, ends the role and frees its port.
    static void Stop();
    /// Destroys the other peers' objects, takes our own offline and disconnects. The role starts over.
    static void Reset();

    static bool IsRunning();
    /// For a client from its handshake on, and for a server from its start.
    static bool IsConnected();
    static bool IsServer() { return IsConnected() && LocalPeerId() == ServerPeerId; }
    static bool IsClient() { return IsConnected() && LocalPeerId() != ServerPeerId; }
    static uint64_t LocalPeerId();

    static void Process(const SyncPacket_Handshake& packet);
    static Uid GenerateUid();

    // The role's operations. Without one they do nothing, or give 0.

    static void Step();
    static void Transmit(SyncPacket& packet, bool reliable = true, const Connection* skipConnection = nullptr,
                         int32_t addDelayMs = 0);
    static void SetPeerContext(uint64_t peerId, uint64_t bitmask, Vec3 position);
    static void Disconnect();
    static void DisconnectPeer(uint64_t peerId);
    static int32_t Ping();
    static int32_t Loss();
    static int32_t Load();

private:
    static void RegisterRPC(RpcType type);
};

}  // namespace SyncKit
