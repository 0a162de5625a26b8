#pragma once

#include "netlib/sync/objects/sync_behaviour.h"
#include "netlib/sync/protocol/packets.h"

namespace SyncKit {

class Connection;

/// Makes its object exist on every peer. It spawns by itself as soon as this peer is connected, and destroying it
/// destroys the copies.
class SyncObject : public Engine::Component {
public:
    /// Who may spawn it. Where the local role may not, the object is destroyed.
    enum class SpawnType { Server, Client, Both };
    /// Whose state the server takes.
    enum class AuthorityType { OwnerAndServer, Everyone };

    SpawnType spawnType = SpawnType::Server;
    AuthorityType authorityType = AuthorityType::OwnerAndServer;
    /// The name under which the other peers have registered its template.
    std::string prefabResourcePath;
    /// Packets name a behaviour by its place here.
    std::vector<Ref<SyncBehaviour>> syncBehaviours;

    /// Null when there is none.
    static SyncObject* GetByUid(const SyncKit::Uid& uid);

    void Start() override { FixedUpdate(); }
    void FixedUpdate() override;
    void Destroyed() override;

    /// None while it is offline.
    const std::optional<SyncKit::Uid>& Uid() const { return _uid; }
    bool IsOnline() const { return _uid.has_value(); }
    uint64_t OwnerPeerId() const { return _uid ? _uid->OwnerPeerId() : ServerPeerId; }
    bool IsOwnedByLocalPeer() const;
    /// Being destroyed on another's word, rather than by this peer's own choice.
    bool IsDiscarded() const { return _discarted; }
    float LastReceivedSyncTime() const { return _lastReceivedSyncTime; }

    // Each sends one packet for a behaviour, or tries to spawn while the object is offline.

    void SyncAllBehaviours(SyncOptions options = {}, const OptionalFilter& filter = {}) { Sync(options, filter); }
    void Sync(SyncOptions options = {}, const OptionalFilter& filter = {}, const Connection* skipConnection = nullptr,
              int32_t addDelayMs = 0);
    void Sync(SyncBehaviour& behaviour, SyncOptions options = {}, OptionalFilter filter = {},
              const Connection* skipConnection = nullptr, int32_t addDelayMs = 0);

    void TrySpawn();
    /// False while not connected, and for a role that may not spawn it, in which case it is destroyed.
    bool CheckSpawnPermission();

    /// Both give nothing while it is offline.
    std::optional<SyncPacket_Spawn> GetCreateObjectPacket(uint64_t syncerId);
    std::optional<SyncPacket_Sync> GetSyncBehaviourPacket(SyncBehaviour& behaviour, bool reliable, bool bypass,
                                                          uint64_t syncerId, OptionalFilter& filter);

    /// Walks the behaviour at that place. Throws when there is none.
    SyncBehaviour& OnSerializeBehaviour(size_t index, Scheme& scheme, uint64_t syncerId, OptionalFilter& filter);
    void OnAfterReceiveSync(float delay);

private:
    friend class SyncObjectManager;

    void OnSerializeSpawn(Scheme& scheme, uint64_t syncerId);
    void Discard();

    std::optional<SyncKit::Uid> _uid;
    float _lastReceivedSyncTime = 0;
    bool _discarted = false;
};

}  // namespace SyncKit
