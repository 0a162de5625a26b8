/*
 * Runs a list of actions once no named task is open. TaskDone marks a task and, in automatic mode,
 * goes on to CheckAllTasksCompleted; in manual mode ExecuteCompletion does. A barrier without
 * tasks counts as complete, so a manual execution then runs the actions at once.
 */
#include "services/core/task_barrier.h"

#include <algorithm>

#include <fmt/format.h>

namespace Orlo::Core {

TaskBarrier::TaskBarrier(const std::vector<std::string>& tasks, std::vector<Engine::Action> completions)
    : _completionArray(std::move(completions)) {
    for (const std::string& name : tasks) _taskFinished[name] = false;
}

std::vector<std::string> TaskBarrier::GetTasks() const {
    std::vector<std::string> names;
    for (const auto& [name, isDone] : _taskFinished) names.push_back(name);
    return names;
}

void TaskBarrier::AddTask(const std::string& name) {
    _taskFinished[name] = false;
    LogTasks(name);
}

void TaskBarrier::TaskDone(const std::string& name) {
    if (!HasTask(name)) return;
    _taskFinished[name] = true;
    LogTasks(name);
    if (_executeAutomatically) CheckAllTasksCompleted();
}

void TaskBarrier::ExecuteCompletion() {
    if (!_executeAutomatically) CheckAllTasksCompleted();
}

bool TaskBarrier::CompletedTasks() const {
    return std::all_of(_taskFinished.begin(), _taskFinished.end(), [](const auto& task) { return task.second; });
}

void TaskBarrier::LogTasks(const std::string& changed) const {
    if (!_verbose || !_statusCallback) return;
    std::string line = "|";
    // Entries are copied, so the upper case marks the changed task in the text and leaves the
    // map's key alone: "| a:True | B:False |" after a change to b.
    for (auto [name, isDone] : _taskFinished) {
        if (name == changed)
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        line += fmt::format(" {0}:{1} |", name, isDone ? "True" : "False");
    }
    _statusCallback(line);
}

void TaskBarrier::CheckAllTasksCompleted() {
    if (!CompletedTasks()) return;
    const Engine::Lifetime self(this);  // a completion may end whatever owns the barrier
    // Loops over a copy, because a completion may add or clear completions, or destroy the barrier
    // together with its vector.
    for (const Engine::Action& completion : std::vector(_completionArray)) completion();
    // IsAlive is asked first, since the members may be read only while the barrier exists.
    if (self.IsAlive() && _destroyCompletion) _completionArray.clear();
}

}  // namespace Orlo::Core
