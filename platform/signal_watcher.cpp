/*
 * Turns a signal into a call on an ordinary thread: the handler only adds 1 to an eventfd, and the
 * watcher's thread blocks on reading it.
 */
#include "platform/signal_watcher.h"

#include <system_error>

#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/core/signal_stack.h"

namespace Platform {
namespace {

std::atomic<int> descriptors[NSIG];

// May interrupt any code, so it does no more than one write, and puts `errno` back for the code it
// interrupted.
void HandleSignal(int signal) {
    const int savedError = errno;
    eventfd_write(descriptors[signal], 1);
    errno = savedError;
}

}  // namespace

SignalWatcher::SignalWatcher(int signal, std::function<void()> onSignal)
    : _signal(signal), _descriptor(eventfd(0, EFD_CLOEXEC)) {
    if (_descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot watch for signals");
    _previousDescriptor = descriptors[signal].exchange(_descriptor);
    _thread = std::jthread([this, onSignal = std::move(onSignal)](const std::stop_token& stop) {
        Engine::GiveThisThreadASignalStack();
        for (eventfd_t count = 0; !stop.stop_requested();) {
            // A read takes the whole count, so three signals that come during one `onSignal` give
            // one more call.
            if (eventfd_read(_descriptor, &count) == 0 && !stop.stop_requested()) onSignal();
        }
    });

    struct sigaction action {};
    action.sa_handler = HandleSignal;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &_previousAction);
}

SignalWatcher::~SignalWatcher() {
    sigaction(_signal, &_previousAction, nullptr);
    descriptors[_signal] = _previousDescriptor;
    // Stop is requested before the write that wakes the blocked read, so that the thread sees it
    // and ends without calling `onSignal`.
    _thread.request_stop();
    eventfd_write(_descriptor, 1);
    _thread.join();
    close(_descriptor);
}

}  // namespace Platform
