#pragma once

#include "netlib/sync/sync_manager.h"

namespace SyncKit {

/// Tells the server's filters that this client is where its object is, and wants to hear of everything.
class LocalPeerContextSetter : public Engine::Component {
public:
    void Update() override { SyncManager::SetPeerContext(SyncManager::LocalPeerId(), AllBits, Owner().Position()); }
};

}  // namespace SyncKit
