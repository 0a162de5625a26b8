/*
 * Connects coroutines to the world's scheduler through a Fiber each. Starting hands the fiber to
 * the scheduler, and stopping only sets a flag on it.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = _fiber.lock()) fiber->isStopped = true;
}

Routine Routine::promise_type::get_return_object() {
    auto created = std::make_shared<Fiber>();
    created->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    fiber = created.get();
    return Routine(std::move(created));
}

std::suspend_always Routine::promise_type::final_suspend() const noexcept {
    // Also reached after an exception, since unhandled_exception returns normally; an awaiting
    // routine then carries on as after a normal end.
    fiber->isStopped = true;
    return {};
}

void Routine::promise_type::unhandled_exception() const {
    Log::Exception(std::current_exception());
}

RoutineHandle Routine::Start(Lifetime owner) && {
    _fiber->owner = std::move(owner);
    WorldState<Scheduler>().Start(_fiber);
    return RoutineHandle(_fiber);
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> caller) const {
    Fiber& waiting = *caller.promise().fiber;
    // The awaited routine shares the owner of the one that waits, so both depend on the same
    // lifetime.
    _callee->owner = waiting.owner;
    _callee->caller = waiting.shared_from_this();
    WorldState<Scheduler>().Start(_callee);
    waiting.wait = this;
    // False resumes the caller at once, for a callee that finished during Start. A caller stopped
    // in the meantime stays suspended.
    return !IsOver() || !waiting.IsRunning();
}

}  // namespace Engine
