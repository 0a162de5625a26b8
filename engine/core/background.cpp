/*
 * Runs jobs one at a time, in the order queued, on a single thread for each world.
 */
#include "engine/core/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

#include "engine/core/signal_stack.h"
#include "engine/core/world.h"

namespace Engine::Detail {
namespace {

class Worker {
public:
    void Queue(Action job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        _wake.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), "worker");  // as debuggers and crash reports show it
        GiveThisThreadASignalStack();
        std::unique_lock lock(_mutex);
        // The wait returns whether jobs remain, even after a stop request, so those already queued
        // still run before the thread ends.
        while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            Action job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            // Runs and destroys the job while the mutex is free, so a job may queue another.
            std::exchange(job, nullptr)();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Action> _jobs;
    // Declared last, so it starts after the members it uses exist and is joined before they go.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

void QueueBackgroundJob(Action job) {
    WorldState<Worker>().Queue(std::move(job));
}

}  // namespace Engine::Detail
