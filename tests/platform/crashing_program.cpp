// Installs the crash handler and then crashes as it is told, for the crash handler's tests:
//
//     crashing_program FOLDER free|segv-nowhere|ill-nowhere|ill-nowhere-on-a-thread|segv-16
//
// free: a heap found damaged inside free(), once unwinding tables have been registered, as a JIT compiler does.
// segv-nowhere, ill-nowhere: a write, or an illegal instruction, with a stack pointer that points nowhere.
// ill-nowhere-on-a-thread: the same on a thread named "second", which gives itself a signal stack as ours do.
// segv-16: a write to address 16.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <thread>

#include <link.h>
#include <pthread.h>

#include "engine/core/signal_stack.h"
#include "platform/stand_ins/crash_handler.h"

// The sanitisers' own handlers of these signals would end the process with their status, and only ours is tested here.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HANDLED_BY_US_ALONE "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0"
extern "C" const char* __asan_default_options() {
    return HANDLED_BY_US_ALONE;
}
extern "C" const char* __tsan_default_options() {
    return HANDLED_BY_US_ALONE;
}
#endif

extern "C" void __register_frame(void* tables);

namespace {

// Volatile, so that the compiler sees neither the address nor the second free().
volatile uintptr_t unmapped = 16;
void* volatile block = nullptr;

/// Registers the program's own tables a second time, so that the unwinder looks them up under its lock and sorts them
/// with memory from the heap, whatever the frame.
void RegisterTheProgramsUnwindingTables() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* /*data*/) {
            for (const ElfW(Phdr) & header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
                if (header.p_type != PT_GNU_EH_FRAME) continue;
                const auto* index = reinterpret_cast<const uint8_t*>(info->dlpi_addr + header.p_vaddr);
                // Version 1, and the tables' address as a 4-byte offset from where it is written.
                if (index[0] != 1 || index[1] != 0x1b) std::abort();
                int32_t offset = 0;
                std::memcpy(&offset, index + 4, sizeof offset);
                __register_frame(const_cast<uint8_t*>(index + 4 + offset));
            }
            return 1;  // the program comes first
        },
        nullptr);
}

void FreeTwice() {
    std::thread([] {}).join();  // else the heap, single-threaded, would take no lock
    // Too large for the thread's cache, so that the second free() finds the damage under the arena's lock.
    block = std::malloc(4096);
    std::free(block);
    std::free(block);
}

[[noreturn]] void WriteWithTheStackNowhere() {
#if defined(__x86_64__)
    asm volatile("mov $24, %rsp\n\tpushq $0");  // writes at 16
#elif defined(__aarch64__)
    asm volatile("mov x0, #32\n\tmov sp, x0\n\tstr xzr, [sp, #-16]!" ::: "x0");
#endif
    __builtin_trap();
}

[[noreturn]] void IllegalInstructionWithTheStackNowhere() {
#if defined(__x86_64__)
    asm volatile("mov $16, %rsp\n\tud2");
#elif defined(__aarch64__)
    asm volatile("mov x0, #32\n\tmov sp, x0\n\tudf #0" ::: "x0");
#endif
    __builtin_trap();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Platform::CrashHandler::Install(argv[1]);
    Platform::CrashHandler::SetUserId("player-1");
    const std::string_view crash = argv[2];
    if (crash == "free") {
        RegisterTheProgramsUnwindingTables();
        FreeTwice();
    } else if (crash == "segv-nowhere") {
        WriteWithTheStackNowhere();
    } else if (crash == "ill-nowhere") {
        IllegalInstructionWithTheStackNowhere();
    } else if (crash == "ill-nowhere-on-a-thread") {
        std::thread([] {
            pthread_setname_np(pthread_self(), "second");
            Engine::GiveThisThreadASignalStack();
            IllegalInstructionWithTheStackNowhere();
        }).join();
    } else if (crash == "segv-16") {
        *reinterpret_cast<volatile int*>(unmapped) = 1;
    }
    return 2;
}
