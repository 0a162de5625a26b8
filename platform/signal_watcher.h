#pragma once

#include <csignal>
#include <functional>
#include <thread>

namespace Platform {

/// Catches a signal for as long as it exists, and calls back on an ordinary thread of its own each time it comes.
/// Watchers of one signal have to end in the reverse order of their making; the youngest gets the signal.
class SignalWatcher {
public:
    SignalWatcher(int signal, std::function<void()> onSignal);
    SignalWatcher(const SignalWatcher&) = delete;
    ~SignalWatcher();

private:
    const int _signal;
    const int _descriptor;
    int _previousDescriptor;
    struct sigaction _previousAction {};
    std::jthread _thread;
};

}  // namespace Platform
