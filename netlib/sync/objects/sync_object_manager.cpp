/*
 * Keeps the table from uid to object and applies incoming spawn, sync and destroy packets to it. A
 * spawn builds an inactive copy from a template, activates and registers it, and then reads its
 * state; later packets find that copy by uid. Objects removed on another peer's word go through
 * `Discard`, so their destruction is not sent out again. Local objects enter the same table under
 * uids generated here.
 */
#include "netlib/sync/objects/sync_object_manager.h"

#include <array>

#include "engine/core/ordered_map.h"
#include "engine/core/scenes.h"
#include "netlib/scheme/scheme_reader.h"
#include "netlib/sync/sync_manager.h"

namespace SyncKit {
namespace {

using Engine::Object;
using Engine::Scenes;
using SchemeSerialization::SchemeReader;

/// Peers choose the uids of the objects that they spawn, so the table hashes them under the process's key.
struct KeyedUidHash {
    size_t operator()(const Uid& uid) const noexcept {
        // Two 64-bit words leave no padding, so equal uids hash equal bytes.
        const std::array<uint64_t, 2> words{uid.OwnerPeerId(), uid.Serial()};
        return Engine::KeyedHash({reinterpret_cast<const char*>(words.data()), sizeof words});
    }
};

// One per world. A `Ref` in the table may have gone empty, so readers check it.
struct Registry {
    std::map<std::string, Engine::Template> templates;
    Engine::OrderedMap<Uid, Ref<SyncObject>, KeyedUidHash> syncObjects;
    uint64_t nextRegistry = 0;
};

Registry& State() {
    return Engine::WorldState<Registry>();
}

/// The copy is inactive, so none of its hooks has run.
SyncObject& BuildCopy(const std::string& prefabName) {
    const auto found = State().templates.find(prefabName);
    if (found == State().templates.end()) throw InvalidDataError(fmt::format("There is no template {:?}", prefabName));
    SyncObject* copy = nullptr;
    Engine::Instantiate([&](Object& root) {
        found->second(root);
        // Done inside the callback, so that `Process` can still refuse the copy or fill in its
        // fields before its hooks run.
        root.SetActive(false);
        copy = &root.Require<SyncObject>();
    });
    return *copy;
}

float Now() {
    return static_cast<float>(Engine::Time::Now());
}

}  // namespace

void SyncObjectManager::RegisterTemplate(std::string prefabResourcePath, Engine::Template source) {
    State().templates[std::move(prefabResourcePath)] = std::move(source);
}

Uid SyncObjectManager::GenerateUid() {
    // Peer 3 hands out {3, 0}, then {3, 1}. The peer's id keeps the uids of different peers apart.
    return {SyncManager::LocalPeerId(), State().nextRegistry++};
}

bool SyncObjectManager::Register(SyncObject& object) {
    return SyncManager::IsConnected() && Register(object, GenerateUid());
}

bool SyncObjectManager::Register(SyncObject& object, const Uid& uid) {
    // The uid and the table entry come before the hooks, so a behaviour already finds its object
    // online in `OnStartOnline`. An earlier entry for this uid is overwritten.
    object._uid = uid;
    State().syncObjects[uid] = object;
    for (const Ref<SyncBehaviour>& behaviour : object.syncBehaviours) behaviour->OnStartOnline();
    return true;
}

void SyncObjectManager::Unregister(const SyncObject& object) {
    // A replaced object still carries the uid when it is destroyed; without the comparison it
    // would erase its successor's entry.
    if (object._uid && GetSyncObject(*object._uid) == &object) State().syncObjects.erase(*object._uid);
}

SyncObject* SyncObjectManager::GetSyncObject(const Uid& uid) {
    const auto found = State().syncObjects.find(uid);
    return found == State().syncObjects.end() ? nullptr : found->second.Get();
}

std::vector<SyncObject*> SyncObjectManager::EnumerateSyncObjects() {
    // A separate list, so callers can discard objects while looping without walking a table that
    // `Unregister` erases from.
    std::vector<SyncObject*> objects;
    for (const auto& [uid, object] : State().syncObjects) {
        if (object) objects.push_back(object.Get());
    }
    return objects;
}

void SyncObjectManager::Cleanup() {
    for (SyncObject* object : EnumerateSyncObjects()) {
        // Ownership is judged by `LocalPeerId`, which must therefore still be the id these objects
        // were registered under. Our own lose their uid, so `FixedUpdate` spawns them afresh on
        // the next connection.
        object->IsOwnedByLocalPeer() ? object->_uid.reset() : object->Discard();
    }
    State().syncObjects.clear();
    State().nextRegistry = 0;
}

void SyncObjectManager::CheckSpawnPermissions() {
    for (const Object* root : Scenes::Get().Roots()) {
        // Has no effect while not connected, as the check then returns before destroying anything.
        root->ForEachInChildren<SyncObject>(std::mem_fn(&SyncObject::CheckSpawnPermission));
    }
}

SyncObject* SyncObjectManager::Process(const SyncPacket_Spawn& packet, uint64_t syncerId) {
    SyncObject& copy = BuildCopy(packet.prefabName);
    // The spawn type is read from the local template and not from the packet, so the copy has to
    // be built before it can be refused.
    if (SyncManager::IsServer() && copy.spawnType == SyncObject::SpawnType::Server) {
        copy.Discard();
        return nullptr;
    }

    // Fetched now, because `Register` overwrites the entry.
    SyncObject* const earlier = GetSyncObject(packet.uid);
    copy._lastReceivedSyncTime = Now();
    Scenes::Get().KeepAcrossLoads(copy.Owner());
    copy.Owner().SetActive(true);
    try {
        Register(copy, packet.uid);
        SchemeReader reader(packet.data);
        copy.OnSerializeSpawn(reader, syncerId);
    } catch (...) {
        // The earlier object goes back first; `Unregister` then sees that the uid is not the
        // copy's and leaves it. With no earlier object, it erases the copy's entry instead.
        if (earlier) State().syncObjects[packet.uid] = earlier;
        Unregister(copy);
        copy.Discard();
        copy.Owner().SetActive(false);
        throw;
    }
    // Waits until the new state has been read, so a bad packet does not cost the old object.
    if (earlier) earlier->Discard();
    return &copy;
}

SyncBehaviour* SyncObjectManager::Process(SyncPacket_Sync& packet, uint64_t syncerId) {
    SyncObject* const object = GetSyncObject(packet.uid);
    if (!object) return nullptr;
    const bool isOwnersOnly = object->authorityType == SyncObject::AuthorityType::OwnerAndServer;
    // On the server, peer 5's packet for an object of peer 3 stops here unless the authority is
    // `Everyone`. Clients skip the test, since what reaches them comes from the server.
    if (SyncManager::IsServer() && isOwnersOnly && syncerId != packet.uid.OwnerPeerId()) return nullptr;

    object->_lastReceivedSyncTime = Now();
    SchemeReader reader(packet.data);
    return &object->OnSerializeBehaviour(packet.index, reader, syncerId, packet.filter);
}

void SyncObjectManager::Process(const SyncPacket_Destroy& packet) {
    if (SyncObject* object = GetSyncObject(packet.uid)) object->Discard();
}

void SyncObjectManager::Process(const SyncPacket_DestroyPeer& packet) {
    // Objects without a match stay, and an unknown peer changes nothing.
    for (SyncObject* object : EnumerateSyncObjects()) {
        if (object->OwnerPeerId() == packet.peerId) object->Discard();
    }
}

}  // namespace SyncKit
