/*
 * Settles a task's outcome once and hands its coroutine to the current world's scheduler. Whoever
 * wins `Claim` stores the result first and sets the final status after it, so a reader that sees a
 * finished task also sees its value or error.
 */
#include "engine/core/task.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine::Detail {

TaskOutcome::~TaskOutcome() {
    if (error && !isErrorSeen) Log::Exception(error);
}

bool TaskOutcome::Claim(Status next) {
    Status expected = Status::Pending;
    return status.compare_exchange_strong(expected, next);
}

void TaskOutcome::Fail(std::exception_ptr cause) {
    if (!Claim()) return;
    error = std::move(cause);
    status = Status::Failed;
}

void TaskOutcome::ThrowUnlessSucceeded() {
    if (!IsDone()) throw std::logic_error("The task is not done");
    if (!error) return;
    isErrorSeen = true;
    std::rethrow_exception(error);
}

TaskFrame::TaskFrame() : _owner(World::Current()) {}

std::suspend_always TaskFrame::final_suspend() const noexcept {
    // The frame stays suspended rather than freeing itself, because the scheduler destroys it when
    // it finds the fiber stopped.
    fiber->isStopped = true;
    return {};
}

void TaskFrame::Register(std::coroutine_handle<> handle) {
    auto created = std::make_shared<Fiber>();
    created->handle = handle;
    created->owner = std::move(_owner);
    fiber = created.get();
    WorldState<Scheduler>().Add(std::move(created));
}

}  // namespace Engine::Detail
