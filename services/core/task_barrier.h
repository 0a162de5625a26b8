/*
 * Declares a gate that holds actions back until a set of named tasks is done, as an interface with
 * one implementation and a factory. Callers add tasks and completions and then report each task
 * through TaskDone; the report that leaves no task open starts the completions. Two switches,
 * which nothing here turns back, make the completions run once or leave their start to the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ordered_map.h"

namespace Orlo::Core {

/// Named tasks, and actions that run in order whenever all of the tasks are done. Main thread only.
class ITaskBarrier {
public:
    using StatusCallback = std::function<void(const std::string&)>;

    virtual ~ITaskBarrier() = default;

    virtual void SetVerbose(bool verbose) = 0;
    virtual std::vector<std::string> GetTasks() const = 0;
    /// A task that is known already is open again.
    virtual void AddTask(const std::string& name) = 0;
    // Removing the last open task does not start the completions; that takes a later TaskDone or,
    // in manual mode, ExecuteCompletion.
    virtual void RemoveTask(const std::string& name) = 0;
    virtual void AddCompletion(Engine::Action completion) = 0;
    /// There is one receiver at a time.
    virtual void AddStatusCallback(StatusCallback callback) = 0;
    virtual void ClearStatusCallback() = 0;
    virtual void ClearCompletionCallbacks() = 0;
    // An unknown name is ignored. A repeated report for a finished task counts again: in automatic
    // mode, with all tasks done, the completions still held run once more.
    virtual void TaskDone(const std::string& name) = 0;
    /// From now on the completions run once and are forgotten.
    virtual void DestroyCompletionAfterExecution() = 0;
    /// From now on only `ExecuteCompletion` runs the completions.
    virtual void ExecuteCompletionManually() = 0;
    // Does nothing in automatic mode or while a task is open; it does not wait for the open ones.
    virtual void ExecuteCompletion() = 0;
    virtual bool HasTask(const std::string& name) const = 0;
    virtual bool CompletedTask(const std::string& name) const = 0;
    virtual bool CompletedTasks() const = 0;
};

// Engine::Tracked lets a running check notice, through Engine::Lifetime, that a completion has
// destroyed the barrier.
class TaskBarrier final : public ITaskBarrier, public Engine::Tracked {
public:
    TaskBarrier() = default;
    explicit TaskBarrier(const std::vector<std::string>& tasks, std::vector<Engine::Action> completions = {});

    void SetVerbose(bool verbose) override { _verbose = verbose; }
    std::vector<std::string> GetTasks() const override;
    void AddTask(const std::string& name) override;
    void RemoveTask(const std::string& name) override { _taskFinished.erase(name); }
    void AddCompletion(Engine::Action completion) override { _completionArray.push_back(std::move(completion)); }
    void AddStatusCallback(StatusCallback callback) override { _statusCallback = std::move(callback); }
    void ClearStatusCallback() override { _statusCallback = nullptr; }
    void ClearCompletionCallbacks() override { _completionArray.clear(); }
    void TaskDone(const std::string& name) override;
    void DestroyCompletionAfterExecution() override { _destroyCompletion = true; }
    void ExecuteCompletionManually() override { _executeAutomatically = false; }
    void ExecuteCompletion() override;
    bool HasTask(const std::string& name) const override { return _taskFinished.contains(name); }
    // HasTask comes first so that at() is not reached with an unknown name, for which the answer
    // is false.
    bool CompletedTask(const std::string& name) const override { return HasTask(name) && _taskFinished.at(name); }
    bool CompletedTasks() const override;

private:
    void LogTasks(const std::string& changed) const;
    void CheckAllTasksCompleted();

    StatusCallback _statusCallback;
    std::vector<Engine::Action> _completionArray;
    Engine::OrderedMap<std::string, bool> _taskFinished;
    bool _destroyCompletion = false;
    bool _executeAutomatically = true;
    // On from the start, yet no status is written until a status callback is set.
    bool _verbose = true;
};

class ITaskBarrierFactory {
public:
    virtual ~ITaskBarrierFactory() = default;
    virtual std::unique_ptr<ITaskBarrier> CreateTaskBarrier() = 0;
};

class TaskBarrierFactory final : public ITaskBarrierFactory {
public:
    std::unique_ptr<ITaskBarrier> CreateTaskBarrier() override { return std::make_unique<TaskBarrier>(); }
};

}  // namespace Orlo::Core
