#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

enum class ResumePoint { AfterFixedStep, AfterUpdate, EndOfFrame };

class Wait;

/// One routine or task in flight. It owns the coroutine's frame.
///
/// The frame of a stopped fiber is freed later, when its owner may be gone: locals must not touch the owner in their
/// destructors.
struct Fiber : std::enable_shared_from_this<Fiber> {
    std::coroutine_handle<> handle;
    Lifetime owner;
    std::shared_ptr<const Fiber> caller;  ///< the routine that awaits this one
    const Wait* wait = nullptr;
    bool isStopped = false;

    ~Fiber() { Release(); }

    bool IsRunning() const { return handle && !isStopped && owner.IsAlive() && (!caller || caller->IsRunning()); }
    void Release();
};

/// Base of everything a routine or task can `co_await`.
class Wait {
public:
    virtual bool IsOver() const = 0;
    /// True when it can never be over; whoever waits for it is then stopped.
    virtual bool IsAbandoned() const { return false; }
    virtual ResumePoint Point() const { return ResumePoint::AfterUpdate; }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().fiber->wait = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// Resumes a world's fibers when what they wait for is over.
class Scheduler {
public:
    /// Takes over a fiber and runs it to its first wait.
    void Start(const std::shared_ptr<Fiber>& fiber);
    /// Takes over a fiber that is running already.
    void Add(std::shared_ptr<Fiber> fiber) { _fibers.push_back(std::move(fiber)); }

    void Resume(ResumePoint point);
    void DropAll();

private:
    std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace Engine
