#include "platform/stand_ins/crash_handler.h"

#include <csignal>
#include <ctime>
#include <regex>
#include <thread>

#include <elf.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

namespace CrashHandler = Platform::CrashHandler;
namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Which also replaces the heap, and turns core dumps off.
constexpr bool Sanitizer = true;
#else
constexpr bool Sanitizer = false;
#endif

void ExitFromTheHandlerBefore(int /*signal*/) {
    constexpr std::string_view said = "the handler from before\n";
    static_cast<void>(write(STDERR_FILENO, said.data(), said.size()));
    _exit(3);
}

// In the child process of a death test.
void CrashWithAHandlerBefore(const fs::path& folder, bool uninstalled) {
    std::signal(SIGBUS, ExitFromTheHandlerBefore);
    pthread_setname_np(pthread_self(), "crashing");
    CrashHandler::Install(folder);
    CrashHandler::SetUserId("player-1");
    if (uninstalled) CrashHandler::Uninstall();
    std::raise(SIGBUS);
}

TEST(CrashHandler, ReportsAndThenPassesTheSignalToTheHandlerFromBefore) {
    const TempFolder folder;
    EXPECT_EXIT(CrashWithAHandlerBefore(folder.Path(), false), testing::ExitedWithCode(3), "the handler from before");
    const std::vector<fs::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports[0].filename().string(), testing::MatchesRegex("crash-[0-9]{8}-[0-9]{6}-[0-9]+\\.seen\\.txt"));
    EXPECT_THAT(*Engine::Files::Read(reports[0]),
                AllOf(HasSubstr("\nsignal: 7 SIGBUS (code -6)\naddress: none, sent by process "),
                      testing::ContainsRegex("\nthread: [0-9]+ crashing\nuser: player-1\n")));
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty()) << "seen twice";

    // Every report that a start names stays. After that, the newest 20 seen reports stay.
    const TempFolder other;
    const fs::path crashes = other.Path() / "crashes";
    fs::create_directory(crashes);
    for (int second = 10; second < 35; ++second) {
        Engine::Files::WriteAtomically(crashes / fmt::format("crash-20260101-0000{}-1.txt", second), "earlier");
    }
    const std::vector<fs::path> named = CrashHandler::TakeUnseenReports(other.Path());
    EXPECT_EQ(named.size(), 25);
    EXPECT_TRUE(std::ranges::all_of(named, [](const fs::path& report) { return fs::exists(report); }));
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(other.Path()).empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(crashes), {}), 20);
    EXPECT_TRUE(fs::exists(crashes / "crash-20260101-000015-1.seen.txt"));
    EXPECT_FALSE(fs::exists(crashes / "crash-20260101-000014-1.seen.txt"));

    EXPECT_EXIT(CrashWithAHandlerBefore(folder.Path(), true), testing::ExitedWithCode(3), "the handler from before");
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty()) << "reported once uninstalled";
}

// In the child process of a death test: a report of this process's id in this second and in the next is there already.
void CrashBesideReportsOfItsName(const fs::path& folder) {
    const fs::path crashes = folder / "crashes";
    fs::create_directories(crashes);
    const std::time_t now = std::time(nullptr);
    for (const std::time_t second : {now, now + 1}) {
        Engine::Files::WriteAtomically(
            crashes / fmt::format("crash-{:%Y%m%d-%H%M%S}-{}.txt", fmt::gmtime(second), getpid()), "earlier");
    }
    CrashWithAHandlerBefore(folder, false);
}

// Where a process of the same id crashed in the same second, as where a container's game always has the same id, or a
// clock was set back.
TEST(CrashHandler, KeepsEveryReportThatHasTheNameOfAnother) {
    const TempFolder folder;
    EXPECT_EXIT(CrashBesideReportsOfItsName(folder.Path()), testing::ExitedWithCode(3), "the handler from before");
    std::vector<std::string> texts;
    for (const fs::path& report : CrashHandler::TakeUnseenReports(folder.Path())) {
        texts.push_back(Engine::Files::Read(report).value_or("").substr(0, 21));
    }
    EXPECT_THAT(texts, testing::UnorderedElementsAre("earlier", "earlier", "Aerovant crash report"));

    // A start names an unseen report beside a seen one of its name, and keeps both. One of 0 bytes, from a crash on a
    // full disk, holds nothing to read.
    const fs::path crashes = folder.Path() / "crashes";
    const std::string name = "crash-20260101-000010-1";
    Engine::Files::WriteAtomically(crashes / (name + ".seen.txt"), "seen");
    Engine::Files::WriteAtomically(crashes / (name + ".2.seen.txt"), "seen too");
    Engine::Files::WriteAtomically(crashes / (name + ".txt"), "unseen");
    Engine::Files::WriteAtomically(crashes / "crash-20260101-000011-1.txt", "");
    const std::vector<fs::path> named = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(named[0].filename(), name + ".3.seen.txt");
    EXPECT_EQ(Engine::Files::Read(named[0]), "unseen");
    EXPECT_EQ(Engine::Files::Read(crashes / (name + ".seen.txt")), "seen");
    EXPECT_EQ(Engine::Files::Read(crashes / (name + ".2.seen.txt")), "seen too");
    EXPECT_FALSE(fs::exists(crashes / "crash-20260101-000011-1.txt"));
}

/// How a run of the crashing program ended.
struct Death {
    pid_t process = 0;
    bool inTime = true;
    int status = 0;     ///< its exit code, or 128 plus the signal that ended it
    siginfo_t fatal{};  ///< the last signal that it was given
    std::string output;
};

/// Whether the thread `id` leads a process of its own, as the crash handler's unwinder does, rather than being one of a
/// process's threads.
bool LeadsAProcess(pid_t id) {
    const std::string status = Engine::Files::Read(fmt::format("/proc/{}/status", id)).value_or("");
    return status.find(fmt::format("\nTgid:\t{}\n", id)) != std::string::npos;
}

/// Runs the crashing program in `folder`, where its core goes if it keeps one and the system writes cores where a
/// process runs. It is traced, so that the signal that it dies of can be seen on any system, and killed if it is still
/// there after 5 s. When it raises SIGUSR1, it is sent a SIGSEGV. If it `holdsTheReport`, the thread that starts the
/// unwinder is kept from going on, so that the report is never finished.
Death Crash(const fs::path& folder, const std::string& how, bool keepsCore, bool holdsTheReport = false) {
    std::vector<std::string> arguments = {(Engine::Files::ProgramFolder() / "crashing_program").string(),
                                          folder.string(), how};
    // glibc's word on a damaged heap goes to standard error, and not to the terminal.
    std::vector<std::string> variables = {"LIBC_FATAL_STDERR_=1"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    const auto terminated = [](std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    };
    const std::vector<char*> argv = terminated(arguments), envp = terminated(variables);
    const std::string output = folder / "output";
    rlimit cores{};
    getrlimit(RLIMIT_CORE, &cores);
    cores.rlim_cur = keepsCore ? cores.rlim_max : 0;

    Death death{.process = fork()};
    if (death.process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (death.process == 0) {
        // Only system calls from here on.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        setrlimit(RLIMIT_CORE, &cores);
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // A pidfd kills this process and no other, even once it has been waited for.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, death.process, 0));
    if (process < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
    std::jthread deadline([&](const std::stop_token& ended) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, ended, std::chrono::seconds(5), [] { return false; });
        if (!ended.stop_requested()) {
            death.inTime = false;
            syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0);
        }
    });
    // Each of its threads is traced, so that the signal is seen on whichever thread it comes.
    for (bool started = false;;) {
        int status = 0;
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) break;
        if (!WIFSTOPPED(status)) {
            if (thread != death.process) continue;  // one of its threads, before the whole process
            death.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        int signal = WSTOPSIG(status);
        if (!started) {  // at the program's start
            started = true;
            ptrace(PTRACE_SETOPTIONS, thread, nullptr, PTRACE_O_TRACECLONE);
            signal = 0;
        } else if (status >> 16 == PTRACE_EVENT_CLONE && holdsTheReport) {
            unsigned long made = 0;
            ptrace(PTRACE_GETEVENTMSG, thread, nullptr, &made);
            if (LeadsAProcess(static_cast<pid_t>(made))) continue;  // left stopped until the process ends
            signal = 0;
        } else if (status >> 16 != 0 || signal == SIGSTOP) {  // a new thread, and its first stop
            signal = 0;
        } else if (signal == SIGUSR1) {
            kill(death.process, SIGSEGV);
            signal = 0;
        } else {
            ptrace(PTRACE_GETSIGINFO, thread, nullptr, &death.fatal);
        }
        ptrace(PTRACE_CONT, thread, nullptr, signal);
    }
    deadline.request_stop();
    deadline.join();
    close(process);
    death.output = Engine::Files::Read(output).value_or("");
    return death;
}

/// What the system names the core of `process`, if it writes cores into the folder where a process runs.
std::optional<std::string> CoreName(pid_t process) {
    std::string pattern = Engine::Files::Read("/proc/sys/kernel/core_pattern").value_or("|");
    if (pattern.ends_with('\n')) pattern.pop_back();
    if (pattern.empty() || pattern.find_first_of("|/%") != std::string::npos) return std::nullopt;
    if (Engine::Files::Read("/proc/sys/kernel/core_uses_pid").value_or("0").starts_with('1')) {
        pattern += fmt::format(".{}", process);
    }
    return pattern;
}

/// The signal that a core file records.
std::optional<siginfo_t> SignalInCore(const fs::path& core) {
    const std::string bytes = Engine::Files::Read(core).value_or("");
    const auto at = [&]<class T>(size_t offset, T& value) {
        if (offset + sizeof value > bytes.size()) return false;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return true;
    };
    Elf64_Ehdr file{};
    if (!at(0, file) || std::memcmp(file.e_ident, ELFMAG, SELFMAG) != 0) return std::nullopt;
    for (size_t index = 0; index < file.e_phnum; ++index) {
        Elf64_Phdr segment{};
        if (!at(file.e_phoff + index * sizeof segment, segment) || segment.p_type != PT_NOTE) continue;
        for (size_t offset = segment.p_offset; offset < segment.p_offset + segment.p_filesz;) {
            Elf64_Nhdr note{};
            if (!at(offset, note)) break;
            const size_t value = offset + sizeof note + ((note.n_namesz + 3) & ~3U);
            if (siginfo_t info{}; note.n_type == NT_SIGINFO && at(value, info)) return info;
            offset = value + ((note.n_descsz + 3) & ~3U);
        }
    }
    return std::nullopt;
}

// Whatever the state of the heap, the unwinder, the stack or the process's descriptors, the report has its header, and
// the process dies of its own signal in a second or two. Its last signal, and its core, say what they would have said
// without the handler: the fault that the kernel raised, or the signal that a process sent and who sent it.
TEST(CrashHandler, ReportsWhatCrashedAndDiesOfIt) {
    enum class Sender { None, Itself, Tracer };
    struct Case {
        std::string how;
        int signal;
        int code;
        Sender sender;
        std::string backtrace;  ///< a pattern
        std::string thread;     ///< a pattern
        bool core = false;      ///< whether to read the core, where the system writes one into the folder
    };
    const std::string cutShort = "\n  cut short: the unwinder ",
                      anyFrames = "(  #[0-9]+ 0x[0-9a-f]+ [^\n]+\n)+objects:\n";
    const std::string blocked = cutShort + "did not finish in time\nobjects:\n",
                      faulted = cutShort + "ended by signal 11 SIGSEGV\nobjects:\n";
    const Case cases[] = {
        {"free", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        // Where nothing but the unwinder itself can tell whether it has ended.
        {"free-while-pipes-close", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        {"free-while-pipes-change", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        {"segv-nowhere", SIGSEGV, SEGV_MAPERR, Sender::None, faulted, "crashing_progra"},
        {"ill-nowhere", SIGILL, ILL_ILLOPN, Sender::None, faulted, "crashing_progra"},
        // On threads of ours, which have a signal stack of their own as the main thread has.
        {"ill-nowhere-on-the-worker", SIGILL, ILL_ILLOPN, Sender::None, faulted, "worker"},
        {"ill-nowhere-on-the-signal-watcher", SIGILL, ILL_ILLOPN, Sender::None, faulted, "[^\n]+"},
        // Past the handler's frames and the way back from it in libc, to the write itself, and on.
        {"segv-16", SIGSEGV, SEGV_MAPERR, Sender::None,
         "\n  #[0-9]+ 0x[0-9a-f]+ libc\\.so\\.6\\+0x[0-9a-f]+\n  #[0-9]+ {instruction} "
         "crashing_program\\+0x[0-9a-f]+\n" +
             anyFrames,
         "crashing_progra", true},
        // A fault's code on a signal that does not come again.
        {"segv-queued", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra", true},
        {"segv-sent", SIGSEGV, SI_USER, Sender::Tracer, anyFrames, "crashing_progra", true},
    };
    for (const Case& crash : cases) {
        SCOPED_TRACE(crash.how);
        if (crash.how.starts_with("free") && Sanitizer) continue;  // its heap is not glibc's
        const TempFolder folder;
        const bool keepsCore = crash.core && !Sanitizer && CoreName(0);
        const Death death = Crash(folder.Path(), crash.how, keepsCore);
        EXPECT_TRUE(death.inTime) << "did not die within 5 s";
        EXPECT_EQ(death.status, 128 + crash.signal) << death.output;
        const pid_t sender = crash.sender == Sender::Tracer ? getpid() : death.process;
        const auto expectSignal = [&](const siginfo_t& info) {
            EXPECT_EQ(info.si_signo, crash.signal);
            EXPECT_EQ(info.si_code, crash.code);
            if (crash.sender != Sender::None) {
                EXPECT_EQ(info.si_pid, sender);
            }
            if (crash.signal == SIGSEGV && crash.sender == Sender::None) {
                EXPECT_EQ(reinterpret_cast<uintptr_t>(info.si_addr), 16);
            }
        };
        expectSignal(death.fatal);

        // Each case goes on to the next one when it fails.
        const std::vector<fs::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
        EXPECT_EQ(reports.size(), 1);
        if (reports.size() != 1) continue;
        const std::string report = Engine::Files::Read(reports[0]).value_or("");
        std::smatch instruction;
        const bool hasInstruction =
            std::regex_search(report, instruction, std::regex("\ninstruction: (0x[0-9a-f]+)\n"));
        EXPECT_TRUE(hasInstruction) << report;
        if (!hasInstruction) continue;
        const std::string address = crash.sender != Sender::None ? fmt::format("none, sent by process {}\n", sender)
                                    : crash.signal == SIGSEGV    ? "0x10\n"
                                                                 : instruction[1].str() + "\n";
        EXPECT_THAT(report, AllOf(HasSubstr(fmt::format("\nsignal: {} SIG", crash.signal)),
                                  HasSubstr(fmt::format(" (code {})\naddress: {}", crash.code, address)),
                                  testing::ContainsRegex(fmt::format("\nthread: [0-9]+ {}\n", crash.thread)),
                                  HasSubstr("\nuser: player-1\n"),
                                  testing::ContainsRegex("\nregisters:\n  [a-z0-9]+ 0x"), HasSubstr("\nbacktrace:\n"),
                                  testing::ContainsRegex(fmt::format(fmt::runtime(crash.backtrace),
                                                                     fmt::arg("instruction", instruction[1].str()))),
                                  testing::ContainsRegex("\nmaps:\n.*/crashing_program\n")));

        if (!keepsCore) continue;
        const fs::path core = folder.Path() / *CoreName(death.process);
        const std::optional<siginfo_t> recorded = SignalInCore(core);
        EXPECT_TRUE(recorded) << "no core with a signal at " << core;
        if (recorded) expectSignal(*recorded);
    }
}

// A thread that crashes while another writes the report waits for it, but not for ever: then its own crash ends the
// process.
TEST(CrashHandler, ASecondCrashEndsTheProcessWhenTheFirstReportTakesTooLong) {
    const TempFolder folder;
    const Death death = Crash(folder.Path(), "second-crash", false, true);
    EXPECT_TRUE(death.inTime) << "did not die within 5 s";
    EXPECT_EQ(death.status, 128 + SIGILL) << death.output;
    EXPECT_EQ(death.fatal.si_signo, SIGILL);
    const std::vector<fs::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(Engine::Files::Read(reports[0]).value_or(""),
                AllOf(HasSubstr("\nsignal: 11 SIGSEGV (code 1)\naddress: 0x10\n"), Not(HasSubstr("\nobjects:\n"))));
}

}  // namespace
}  // namespace Testing
