#pragma once

#include "engine/core/scheduler.h"

namespace Engine {

/// Refers to a started routine or timed call.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Fiber>& fiber) : _fiber(fiber) {}

    bool IsRunning() const;
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> _fiber;
};

/// A frame-stepped coroutine. It does nothing until a component starts it, or another routine awaits it.
///
/// It takes its arguments by value and is never a capturing lambda. An exception that leaves it is logged.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Fiber* fiber = nullptr;

        Routine get_return_object();
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept;
        void return_void() const {}
        void unhandled_exception() const;
    };

    /// Runs it at once up to its first wait. It stops when `owner` is gone.
    RoutineHandle Start(Lifetime owner) &&;

    class Awaiter final : public Wait {
    public:
        explicit Awaiter(std::shared_ptr<Fiber> callee) : _callee(std::move(callee)) {}

        bool IsOver() const override { return !_callee->IsRunning(); }
        bool await_suspend(std::coroutine_handle<promise_type> caller) const;

    private:
        std::shared_ptr<Fiber> _callee;
    };
    Awaiter operator co_await() && { return Awaiter(std::move(_fiber)); }

private:
    explicit Routine(std::shared_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

    std::shared_ptr<Fiber> _fiber;
};

}  // namespace Engine
