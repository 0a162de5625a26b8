#pragma once

#include <array>
#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Engine {

class Object;

enum class Hook { FixedUpdate, Update, LateUpdate };
inline constexpr size_t HookCount = 3;

/// One piece of an object's data or behaviour. An exception that leaves a hook is logged and the frame goes on.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void Created() {}
    /// Whenever being enabled on an active object begins.
    virtual void Enabled() {}
    /// Once, before the first `FixedUpdate` or `Update`.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Disabled() {}
    /// At the end of the frame in which the object was destroyed, if `Created` ever ran.
    virtual void Destroyed() {}

    /// Not yet available in the constructor.
    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return _isLive; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or destroyed, but not when this
    /// component is merely disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.End(); }

    /// Timed calls count scaled time, and go on while the object is inactive.
    RoutineHandle CallAfter(float seconds, Action action);
    RoutineHandle CallRepeating(float firstDelay, float interval, Action action);
    void CancelCalls() { _calls.End(); }

protected:
    /// The owner for handlers that are added in `Enabled`: they end by themselves after `Disabled`.
    const Tracked& WhileEnabled() const { return _whileEnabled; }

private:
    friend class HookRunner;
    friend class Object;
    friend class Scenes;

    static constexpr uint32_t NoSlot = UINT32_MAX;

    void RunCreated();
    void RefreshLiveness();

    Object* _owner = nullptr;
    Scope _routines;
    Scope _calls;
    Scope _whileEnabled;
    std::array<uint32_t, HookCount> _hookSlots{NoSlot, NoSlot, NoSlot};
    std::array<bool, HookCount> _overridesHook{};
    uint16_t _typeId = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
};

}  // namespace Engine
