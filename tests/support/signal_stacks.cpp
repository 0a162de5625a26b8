/*
 * Finds out whether a thread has a signal stack by running a handler on that thread.
 * GetsASignalStack installs the handler, names the thread in `asked`, signals it and polls
 * `answer`. Both are shared by the whole process, so a mutex admits one question at a time.
 */
#include "tests/support/signal_stacks.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <unistd.h>

namespace Testing {
namespace {

/// Which is ignored unless handled, so that a late one harms nothing.
constexpr int Question = SIGURG;

std::atomic<pid_t> asked = 0;
std::atomic<int> answer = -1;  // 1 with a signal stack, 0 without

void Answer(int /*signal*/) {
    // The handler can interrupt code that is about to read errno, so the value is put back.
    const int savedError = errno;
    // A late signal may still reach a thread from an earlier question, which must not answer for
    // the present one.
    if (gettid() == asked.load()) answer = HasASignalStack() ? 1 : 0;
    errno = savedError;
}

}  // namespace

bool HasASignalStack() {
    stack_t current{};
    return sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0;
}

std::set<pid_t> ThreadIds() {
    std::set<pid_t> ids;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        ids.insert(std::stoi(task.path().filename().string()));
    }
    return ids;
}

bool GetsASignalStack(pid_t id) {
    static std::mutex asking;
    const std::lock_guard lock(asking);
    struct sigaction action {
    }, previous{};
    action.sa_handler = Answer;
    action.sa_flags = SA_ONSTACK | SA_RESTART;
    sigaction(Question, &action, &previous);
    asked = id;
    bool has = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!has && std::chrono::steady_clock::now() < deadline) {
        // An answer of 0 is not final: the thread is asked again at once, or after 100 ms of
        // silence, until the 2 s are over.
        answer = -1;
        if (tgkill(getpid(), id, Question) != 0) break;
        const auto asking = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (answer == -1 && std::chrono::steady_clock::now() < asking) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        has = answer == 1;
    }
    asked = 0;
    // Puts back the handler that was there before the question.
    sigaction(Question, &previous, nullptr);
    return has;
}

}  // namespace Testing
