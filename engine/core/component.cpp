/*
 * Combines enabled state, creation and the owner's activity into one live flag. When the flag
 * changes, the component joins or leaves the hook runner before its own hook is called. Timed
 * calls run as coroutines in `_calls`, apart from `_routines`, so either scope can be ended alone.
 */
#include "engine/core/component.h"

#include "engine/core/hook_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/waits.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

Routine CallOnce(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

Routine CallForever(float firstDelay, float interval, Action action) {
    // Each due time builds on the last, so lateness does not add up: a call due at 11 that runs at
    // 11.03 with interval 0.5 is followed by a wait of 0.47.
    for (double due = Time::Now() + firstDelay;; due += interval) {
        co_await WaitSeconds(due - Time::Now());
        Log::Guarded(action);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    RefreshLiveness();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return _owner->IsActiveInHierarchy() ? std::move(routine).Start(_routines) : RoutineHandle();
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
    return CallOnce(seconds, std::move(action)).Start(_calls);
}

RoutineHandle Component::CallRepeating(float firstDelay, float interval, Action action) {
    return CallForever(firstDelay, interval, std::move(action)).Start(_calls);
}

void Component::RunCreated() {
    if (_owner->IsActiveInHierarchy() && !std::exchange(_isCreated, true)) Log::Guarded([this] { Created(); });
}

void Component::RefreshLiveness() {
    const bool isLive = _isEnabled && _isCreated && _owner->IsActiveInHierarchy();
    // The flag changes before the hooks run, so a hook that calls `SetEnabled` sees the new state.
    if (std::exchange(_isLive, isLive) == isLive) return;

    if (isLive) {
        WorldState<HookRunner>().Add(*this);
        Log::Guarded([this] { Enabled(); });
    } else {
        WorldState<HookRunner>().Remove(*this);
        _whileEnabled.End();
        Log::Guarded([this] { Disabled(); });
    }
}

}  // namespace Engine
