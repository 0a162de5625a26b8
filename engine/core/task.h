#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <variant>

#include "engine/core/scheduler.h"

namespace Engine {
namespace Detail {

/// The outcome of a task, written once from any thread.
struct TaskOutcome {
    enum class Status { Pending, Writing, Succeeded, Failed, Abandoned };

    std::atomic<Status> status = Status::Pending;
    std::exception_ptr error;
    std::atomic<bool> isErrorSeen = false;

    ~TaskOutcome();

    bool IsDone() const { return status == Status::Succeeded || status == Status::Failed; }
    /// True for the first caller only.
    bool Claim(Status next = Status::Writing);
    void Fail(std::exception_ptr cause);
    void ThrowUnlessSucceeded();
};

template <class T>
struct TaskState : TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;

    void Succeed(Value result) {
        if (!Claim()) return;
        value.emplace(std::move(result));
        status = Status::Succeeded;
    }
};

/// The part of a task's coroutine promise that does not depend on its result.
struct TaskFrame {
    Fiber* fiber = nullptr;

    /// The task's owner is its first argument, which for a method is the object. Failing that it is the world.
    template <class First, class... Rest>
    explicit TaskFrame(const First& first, const Rest&...) : TaskFrame() {
        if constexpr (std::is_convertible_v<const First&, Lifetime>) _owner = first;
    }
    TaskFrame();

    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept;

protected:
    void Register(std::coroutine_handle<> handle);

private:
    Lifetime _owner;
};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    void return_value(T value) const { state->Succeed(std::move(value)); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
    void return_void() const { state->Succeed({}); }
};

}  // namespace Detail

/// The result of an asynchronous method or of a `Promise`.
///
/// An asynchronous method runs at once to its first wait, resumes on the main thread after the frame's updates, and
/// never resumes once its owner is gone; whoever awaits it is then stopped as well. Its owner is the object it is a
/// method of, which therefore derives from `Tracked`. It takes its arguments by value and is never a capturing lambda.
/// The task need not be kept: a failure that nobody looks at is logged.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskFrame, Detail::TaskReturn<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(const First& first, const Rest&... rest) : TaskFrame(first, rest...) {}
        ~promise_type() { this->state->Claim(Detail::TaskOutcome::Status::Abandoned); }

        Task get_return_object() {
            Register(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        void unhandled_exception() const { this->state->Fail(std::current_exception()); }
    };

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }

    /// The value of a task that is done; a failed one throws its error.
    T Result() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->value;
        } else {
            return std::move(*_state->value);
        }
    }

    class Awaiter final : public Wait {
    public:
        explicit Awaiter(Task task) : _task(std::move(task)) {}

        bool IsOver() const override { return _task.IsDone(); }
        bool IsAbandoned() const override { return _task._state->status == Detail::TaskOutcome::Status::Abandoned; }
        bool await_ready() const { return IsOver(); }
        T await_resume() const { return _task.Result(); }

    private:
        Task _task;
    };
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// Completes a task from a callback, on any thread. Copies share the task, and the first outcome counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void Resolve(typename Detail::TaskState<T>::Value value) const requires(!std::is_void_v<T>) {
        _state->Succeed(std::move(value));
    }
    void Resolve() const requires std::is_void_v<T> { _state->Succeed({}); }
    void Reject(std::exception_ptr error) const { _state->Fail(std::move(error)); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

}  // namespace Engine
