#include "netlib/sync/syncers/auto_syncer.h"

#include "netlib/scheme/scheme_writer.h"
#include "netlib/sync/sync_manager.h"

namespace SyncKit {

void AutoSyncer::StartAutoSync() {
    StopAutoSync();
    _repetition = CallRepeating(autoSyncInterval, autoSyncInterval, [this] { AutoSyncCall(); });
}

void AutoSyncer::StopAutoSync() {
    _repetition.Stop();
    _lastState.reset();
}

void AutoSyncer::AutoSyncCall() {
    if (!IsOwnedByLocalPeer()) return _repetition.Stop();

    if (HasChanges()) {
        _stableState = false;
        if (CountCall(autoSyncSkip)) return Sync();
        Sync({.Unreliable = true}, SyncFilter::Around(Owner().Position(), autoSyncRadius));
    } else if (!std::exchange(_stableState, true) || CountCall(autoSyncSkip * autoSyncSkip)) {
        Sync();
    }
}

bool AutoSyncer::HasChanges() {
    SchemeSerialization::SchemeWriter writer;
    OptionalFilter filter;
    OnSerialize(writer, false, SyncManager::LocalPeerId(), filter);
    const std::optional<Bytes> previous = std::exchange(_lastState, std::move(writer).ToBinary());
    return previous && previous != _lastState;
}

}  // namespace SyncKit
