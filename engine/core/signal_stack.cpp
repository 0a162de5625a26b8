#include "engine/core/signal_stack.h"

#include <csignal>
#include <cstddef>

#include <sys/mman.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Room for the crash handler's frames, with a guard page below.
constexpr size_t StackSize = 256 << 10;

/// The stack, taken back as its thread ends.
class SignalStack {
public:
    SignalStack() {
        // One that is there already will do.
        if (stack_t current{}; sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* const memory =
            mmap(nullptr, page + StackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (memory == MAP_FAILED) return;
        mprotect(memory, page,
                 PROT_NONE);  // so that a handler that runs out of it crashes rather than writing below it
        const stack_t stack{.ss_sp = static_cast<char*>(memory) + page, .ss_flags = 0, .ss_size = StackSize};
        if (sigaltstack(&stack, nullptr) != 0) {
            munmap(memory, page + StackSize);
            return;
        }
        _memory = memory;
        _size = page + StackSize;
    }
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;
    ~SignalStack() {
        if (_memory == nullptr) return;
        const stack_t off{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        if (sigaltstack(&off, nullptr) == 0) munmap(_memory, _size);  // else a handler may be running on it
    }

private:
    void* _memory = nullptr;
    size_t _size = 0;
};

}  // namespace

void GiveThisThreadASignalStack() {
    thread_local const SignalStack stack;
}

}  // namespace Engine
