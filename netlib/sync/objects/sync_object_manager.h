#pragma once

#include "netlib/sync/objects/sync_object.h"

namespace SyncKit {

/// The world's replicated objects by uid, and the templates from which other peers' objects are copied.
class SyncObjectManager {
public:
    SyncObjectManager() = delete;

    /// Lets other peers spawn it here; nothing else can be. Its root needs a `SyncObject`.
    static void RegisterTemplate(std::string prefabResourcePath, Engine::Template source);

    static Uid GenerateUid();
    /// Under a new uid of this peer's; false while not connected.
    static bool Register(SyncObject& object);
    static bool Register(SyncObject& object, const Uid& uid);
    /// Leaves the uid alone if another object has taken it over.
    static void Unregister(const SyncObject& object);

    /// Null when there is none.
    static SyncObject* GetSyncObject(const Uid& uid);
    /// In order of registration.
    static std::vector<SyncObject*> EnumerateSyncObjects();

    /// Destroys the other peers' objects and takes our own offline.
    static void Cleanup();
    /// Destroys the objects that this peer's role may not spawn.
    static void CheckSpawnPermissions();

    /// Makes the copy, in place of any earlier one of that uid. Null when the sender may not spawn it. Throws, and
    /// leaves everything as it was, when the template is unknown or the data cannot be read.
    static SyncObject* Process(const SyncPacket_Spawn& packet, uint64_t syncerId);
    /// Reads the state into its behaviour. Null when the object is unknown or the sender has no authority over it.
    static SyncBehaviour* Process(SyncPacket_Sync& packet, uint64_t syncerId);
    static void Process(const SyncPacket_Destroy& packet);
    static void Process(const SyncPacket_DestroyPeer& packet);
};

}  // namespace SyncKit
