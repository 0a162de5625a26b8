#pragma once

#include "netlib/sync/objects/sync_behaviour.h"

namespace SyncKit {

/// A behaviour that sends its own state. While that keeps changing, it goes unreliably to the peers nearby and now and
/// then reliably to all; once it rests, it goes reliably once and is then repeated only rarely.
class AutoSyncer : public SyncBehaviour {
public:
    float autoSyncInterval = 0.1f;
    float autoSyncRadius = 15;
    /// One changed state in this many goes to all, and a resting one is repeated once in its square.
    int32_t autoSyncSkip = 5;

    void StartAutoSync();
    void StopAutoSync();
    void AutoSyncCall();
    /// Whether the state's bytes differ from those at the last call. The first call finds no change.
    bool HasChanges();

private:
    /// Counts a call, and tells whether it is the first of its period.
    bool CountCall(int32_t period) { return _autosyncCount++ % std::max(period, 1) == 0; }

    Engine::RoutineHandle _repetition;
    int64_t _autosyncCount = 0;
    std::optional<Bytes> _lastState;
    bool _stableState = false;
};

}  // namespace SyncKit
