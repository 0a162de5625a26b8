// Installs the crash handler and then crashes as it is told, for the crash handler's tests:
//
//     crashing_program FOLDER HOW
//
// free: a heap found damaged inside free(), once unwinding tables have been registered, as a JIT compiler does.
// segv-nowhere, ill-nowhere: a write, or an illegal instruction, with a stack pointer that points nowhere.
// ill-nowhere-on-the-worker, ill-nowhere-on-the-signal-watcher: the illegal instruction on those threads of ours.
// segv-16: a write to address 16.
// segv-queued: a SIGSEGV that the thread queues to itself, with the code and address of a write to 16.
// segv-sent: raises SIGUSR1, which asks whoever traces it to send it a SIGSEGV, and waits for it.
// second-crash: a write to address 16, and a trap on a second thread once the file "held" is in FOLDER.
// exit-once-reported: a write to address 16, while another thread waits for a report and then exits with status 0.
// ignored-then-segv: with SIGSEGV ignored before the handler came, raises SIGUSR1 as segv-sent does, and once the sent
//     SIGSEGV has come, writes to address 16.
// ignored-then-abort: abort(), with SIGABRT ignored before the handler came.
//
// HOW+close, HOW+block, HOW+change: the crash HOW, while another thread, over and over, takes every descriptor but the
// standard ones and its own: closes it, or puts in its place a socket whose buffer is full, on which a read or a write
// blocks, or the file "decoy" in FOLDER.
// HOW+no-processes: the crash HOW, where no process can start any more, as when the user has no more left.

#include <array>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <link.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/background.h"
#include "engine/core/world.h"
#include "platform/signal_watcher.h"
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

void Pause(long milliseconds) {
    const timespec pause{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    nanosleep(&pause, nullptr);
}

/// A socket on which a read or a write blocks, since nothing comes to it and its buffer is full, and its peer, which
/// has to stay open.
std::array<int, 2> FullSocket() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) std::abort();
    const std::array<char, 4096> block{};
    while (write(ends[0], block.data(), block.size()) > 0) {
    }
    fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) & ~O_NONBLOCK);
    return ends;
}

std::atomic<bool> tampering = false;

/// Starts a thread that takes, over and over, every descriptor but the standard ones and its own, among the lowest
/// numbers, where the crash handling's files would be: `how` is "close", "block" or "change", as at the top. With
/// system calls alone, since the heap's lock may be held once the crash has come.
void TamperWithFiles(std::string_view how, const std::filesystem::path& folder) {
    constexpr int Count = 32;
    const std::array<int, 2> files =
        how == "block"    ? FullSocket()
        : how == "change" ? std::array{open((folder / "decoy").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), -1}
                          : std::array{-1, -1};
    const int replacement = files[0], peer = files[1];
    if (how != "close" && replacement < 0) std::abort();
    std::thread([replacement, peer] {
        for (;;) {
            for (int descriptor = STDERR_FILENO + 1; descriptor < Count; ++descriptor) {
                struct stat status {};
                if (descriptor == replacement || descriptor == peer || fstat(descriptor, &status) != 0) continue;
                if (replacement < 0) {
                    close(descriptor);
                } else {
                    dup2(replacement, descriptor);
                }
            }
            tampering = true;
        }
    }).detach();
    while (!tampering) Pause(1);
}

/// From now on clone() fails as when this user may start no more processes, unless it starts a thread, and clone3(),
/// which glibc tries first, is not there.
void StartNoMoreProcesses() {
    std::array filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 1, 0),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // The flags' lower half, on a little-endian machine.
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
    };
    const sock_fprog program{.len = filter.size(), .filter = filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        std::abort();
    }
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

[[noreturn]] void WaitForever() {
    for (;;) pause();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::filesystem::path folder = argv[1];
    std::string_view crash = argv[2];
    const size_t plus = crash.find('+');
    const std::string_view tamper = plus == std::string_view::npos ? "" : crash.substr(plus + 1);
    crash = crash.substr(0, plus);
    if (crash == "ignored-then-segv") std::signal(SIGSEGV, SIG_IGN);
    if (crash == "ignored-then-abort") std::signal(SIGABRT, SIG_IGN);
    Platform::CrashHandler::Install(folder);
    Platform::CrashHandler::SetUserId("player-1");
    if (crash == "free") RegisterTheProgramsUnwindingTables();
    if (tamper == "no-processes") {
        StartNoMoreProcesses();
    } else if (!tamper.empty()) {
        TamperWithFiles(tamper, folder);
    }
    if (crash == "free") {
        FreeTwice();
    } else if (crash == "segv-nowhere") {
        WriteWithTheStackNowhere();
    } else if (crash == "ill-nowhere") {
        IllegalInstructionWithTheStackNowhere();
    } else if (crash == "ill-nowhere-on-the-worker") {
        Engine::World world;
        const Engine::World::Enter entered(world);
        static_cast<void>(Engine::RunInBackground(IllegalInstructionWithTheStackNowhere));
        WaitForever();
    } else if (crash == "ill-nowhere-on-the-signal-watcher") {
        const Platform::SignalWatcher watcher(SIGUSR2, IllegalInstructionWithTheStackNowhere);
        std::raise(SIGUSR2);
        WaitForever();
    } else if (crash == "segv-16") {
        *reinterpret_cast<volatile int*>(unmapped) = 1;
    } else if (crash == "segv-queued") {
        siginfo_t info{};
        info.si_signo = SIGSEGV;
        info.si_code = SEGV_MAPERR;
        info.si_addr = reinterpret_cast<void*>(unmapped);
        syscall(SYS_rt_tgsigqueueinfo, getpid(), gettid(), SIGSEGV, &info);
    } else if (crash == "segv-sent") {
        std::signal(SIGUSR1, SIG_IGN);  // and so only a tracer sees it
        std::raise(SIGUSR1);
        WaitForever();
    } else if (crash == "second-crash") {
        std::thread([held = folder / "held"] {
            pthread_setname_np(pthread_self(), "second");
            for (int waited = 0; waited < 10'000; ++waited) {
                if (access(held.c_str(), F_OK) == 0) __builtin_trap();
                Pause(1);
            }
        }).detach();
        *reinterpret_cast<volatile int*>(unmapped) = 1;
    } else if (crash == "exit-once-reported") {
        std::thread([crashes = folder / "crashes"] {
            for (;;) {
                std::error_code error;
                if (!std::filesystem::is_empty(crashes, error) && !error) _exit(0);
            }
        }).detach();
        *reinterpret_cast<volatile int*>(unmapped) = 1;
    } else if (crash == "ignored-then-segv") {
        std::signal(SIGUSR1, SIG_IGN);
        std::raise(SIGUSR1);  // and the sent SIGSEGV has come when this returns
        *reinterpret_cast<volatile int*>(unmapped) = 1;
    } else if (crash == "ignored-then-abort") {
        std::abort();
    }
    return 2;
}
