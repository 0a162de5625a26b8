/*
 * Carries a replicated object from offline to online and back out of existence. While it has no
 * uid, each fixed step and each sync attempts a spawn; registering gives it the uid, and the spawn
 * packet then carries the state of its listed behaviours. After that, syncs send one behaviour's
 * state per packet, and destruction is announced by the owner alone.
 */
#include "netlib/sync/objects/sync_object.h"

#include "engine/core/application.h"
#include "netlib/scheme/scheme_writer.h"
#include "netlib/sync/objects/sync_object_manager.h"
#include "netlib/sync/sync_manager.h"

namespace SyncKit {

using SchemeSerialization::SchemeWriter;

SyncObject* SyncObject::GetByUid(const SyncKit::Uid& uid) {
    return SyncObjectManager::GetSyncObject(uid);
}

void SyncObject::FixedUpdate() {
    // Retries until registration succeeds, since the object may exist before the connection does.
    if (!_uid) TrySpawn();
}

void SyncObject::Destroyed() {
    // Without a uid the object is in no peer's table, so there is nothing to announce or
    // unregister.
    if (!_uid) return;
    // A discarded object goes silently, because the order to destroy it came from elsewhere.
    // Otherwise the owner tells the others, and anyone else gets the warning below.
    if (!_discarted && IsOwnedByLocalPeer()) {
        SyncPacket_Destroy packet;
        packet.uid = *_uid;
        SyncManager::Transmit(packet);
    } else if (!_discarted && !Engine::Application::Get().IsQuitting()) {
        Engine::Log::Warning("Destroyed an object without authority");
    }
    SyncObjectManager::Unregister(*this);
}

bool SyncObject::IsOwnedByLocalPeer() const {
    // An offline object counts as the local peer's own.
    return !_uid || _uid->OwnerPeerId() == SyncManager::LocalPeerId();
}

void SyncObject::Sync(SyncOptions options, const OptionalFilter& filter, const Connection* skipConnection,
                      int32_t addDelayMs) {
    // No sync needs to follow the spawn, whose packet already holds the full state.
    if (!_uid) return TrySpawn();
    for (const Ref<SyncBehaviour>& behaviour : syncBehaviours) {
        Sync(*behaviour, options, filter, skipConnection, addDelayMs);
    }
}

void SyncObject::Sync(SyncBehaviour& behaviour, SyncOptions options, OptionalFilter filter,
                      const Connection* skipConnection, int32_t addDelayMs) {
    if (!_uid) return TrySpawn();
    if (!IsOwnedByLocalPeer() && !options.IgnoreOwnership) return;
    const bool reliable = !options.Unreliable;
    // The uid was checked above, so the packet has a value.
    auto packet = GetSyncBehaviourPacket(behaviour, reliable, options.BypassServer, SyncManager::LocalPeerId(), filter);
    SyncManager::Transmit(packet.value(), reliable, skipConnection, addDelayMs);
}

void SyncObject::TrySpawn() {
    // Permission comes first, as a refusal destroys the object. Registering must precede the
    // packet, which needs the uid and should hold the state as `OnStartOnline` left it.
    if (!CheckSpawnPermission() || !SyncObjectManager::Register(*this)) return;
    if (auto packet = GetCreateObjectPacket(SyncManager::LocalPeerId())) SyncManager::Transmit(*packet);
}

bool SyncObject::CheckSpawnPermission() {
    if (!SyncManager::IsConnected()) return false;
    // `Both` matches neither forbidden value, so it passes on either role.
    const SpawnType forbidden = SyncManager::IsServer() ? SpawnType::Client : SpawnType::Server;
    if (spawnType == forbidden) Owner().Destroy();
    return spawnType != forbidden;
}

std::optional<SyncPacket_Spawn> SyncObject::GetCreateObjectPacket(uint64_t syncerId) {
    if (!_uid) return std::nullopt;
    SyncPacket_Spawn packet;
    packet.prefabName = prefabResourcePath;
    packet.uid = *_uid;
    SchemeWriter writer;
    OnSerializeSpawn(writer, syncerId);
    packet.data = std::move(writer).ToBinary();
    return packet;
}

std::optional<SyncPacket_Sync> SyncObject::GetSyncBehaviourPacket(SyncBehaviour& behaviour, bool reliable, bool bypass,
                                                                  uint64_t syncerId, OptionalFilter& filter) {
    if (!_uid) return std::nullopt;
    SyncPacket_Sync packet;
    packet.uid = *_uid;
    packet.reliable = reliable;
    packet.bypass = bypass;
    const auto listed = std::find(syncBehaviours.begin(), syncBehaviours.end(), &behaviour);
    // A behaviour that is not listed goes out as 255.
    packet.index = static_cast<uint8_t>(listed == syncBehaviours.end() ? -1 : listed - syncBehaviours.begin());
    SchemeWriter writer;
    // Must run before the filter is copied into the packet, since the behaviour may set it.
    behaviour.OnSerialize(writer, false, syncerId, filter);
    packet.filter = filter;
    packet.data = std::move(writer).ToBinary();
    return packet;
}

SyncBehaviour& SyncObject::OnSerializeBehaviour(size_t index, Scheme& scheme, uint64_t syncerId,
                                                OptionalFilter& filter) {
    // The index comes out of a packet, so it is checked before use.
    if (index >= syncBehaviours.size()) {
        throw InvalidDataError(fmt::format("\"{}\" has no behaviour {}", prefabResourcePath, index));
    }
    syncBehaviours[index]->OnSerialize(scheme, false, syncerId, filter);
    return *syncBehaviours[index];
}

void SyncObject::OnAfterReceiveSync(float delay) {
    for (const Ref<SyncBehaviour>& behaviour : syncBehaviours) behaviour->OnReceivedSync(delay);
}

void SyncObject::OnSerializeSpawn(Scheme& scheme, uint64_t syncerId) {
    OptionalFilter ignored;  // a spawn reaches everyone
    // The states follow one another without an index or a length, so both peers need the same
    // behaviours in the same order.
    for (const Ref<SyncBehaviour>& behaviour : syncBehaviours) behaviour->OnSerialize(scheme, true, syncerId, ignored);
}

void SyncObject::Discard() {
    // Set before destroying, because `Destroyed` reads it to decide whether to send a packet.
    _discarted = true;
    Owner().Destroy();
}

}  // namespace SyncKit
