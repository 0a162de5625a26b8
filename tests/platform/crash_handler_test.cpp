#include "platform/stand_ins/crash_handler.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include <elf.h>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/prctl.h>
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
using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view ReportEnd = "\nend of report\n";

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

/// Makes this process the one that the processes left by its children come to, such as the writer of a crash report,
/// which outlives the process that crashed.
void AdoptOrphans() {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

/// Whether every process that came to this one has ended within 12 s: so has the writer of every report.
bool AllOrphansEnd() {
    const auto deadline = std::chrono::steady_clock::now() + 12s;
    for (;;) {
        const pid_t ended = waitpid(-1, nullptr, WNOHANG | __WALL);
        if (ended < 0) return errno == ECHILD;
        if (ended > 0) continue;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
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
    AdoptOrphans();
    const TempFolder folder;
    EXPECT_EXIT(CrashWithAHandlerBefore(folder.Path(), false), testing::ExitedWithCode(3), "the handler from before");
    ASSERT_TRUE(AllOrphansEnd());
    const std::vector<fs::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports[0].filename().string(), testing::MatchesRegex("crash-[0-9]{8}-[0-9]{6}-[0-9]+\\.seen\\.txt"));
    EXPECT_THAT(*Engine::Files::Read(reports[0]),
                AllOf(HasSubstr("\nsignal: 7 SIGBUS (code -6)\naddress: none, sent by process "),
                      testing::ContainsRegex("\nthread: [0-9]+ crashing\nuser: player-1\n"), EndsWith(ReportEnd)));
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
    ASSERT_TRUE(AllOrphansEnd());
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
    AdoptOrphans();
    const TempFolder folder;
    EXPECT_EXIT(CrashBesideReportsOfItsName(folder.Path()), testing::ExitedWithCode(3), "the handler from before");
    ASSERT_TRUE(AllOrphansEnd());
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

    // A report that its writer holds is still being written, empty or not: a later start names it.
    std::vector<int> held;
    for (const auto& [report, text] :
         {std::pair{"crash-20260101-000012-1.txt", ""}, {"crash-20260101-000013-1.txt", "a"}}) {
        Engine::Files::WriteAtomically(crashes / report, text);
        held.push_back(open((crashes / report).c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(flock(held.back(), LOCK_EX), 0);
    }
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty());
    EXPECT_TRUE(fs::exists(crashes / "crash-20260101-000012-1.txt"));
    EXPECT_TRUE(fs::exists(crashes / "crash-20260101-000013-1.txt"));
    for (const int file : held) close(file);
    ASSERT_EQ(CrashHandler::TakeUnseenReports(folder.Path()).size(), 1);
    EXPECT_FALSE(fs::exists(crashes / "crash-20260101-000012-1.txt"));
}

/// How a run of the crashing program ended.
struct Death {
    using Time = std::chrono::steady_clock::time_point;

    pid_t process = 0;
    bool inTime = true;             ///< whether it died within 5 s
    bool writtenInTime = true;      ///< whether the writer of its report had ended 12 s after the start
    int status = 0;                 ///< its exit code, or 128 plus the signal that ended it
    siginfo_t fatal{};              ///< the last signal that it was given
    std::map<int, Time> signalled;  ///< when it was first given each signal
    Time died{}, written{};         ///< when it ended, and when the writer of its report did
    std::string output;
};

/// Whether the thread `id` leads a process of its own, as the crash handler's writer and unwinder do, rather than being
/// one of a process's threads.
bool LeadsAProcess(pid_t id) {
    const std::string status = Engine::Files::Read(fmt::format("/proc/{}/status", id)).value_or("");
    return status.find(fmt::format("\nTgid:\t{}\n", id)) != std::string::npos;
}

struct CrashOptions {
    /// Whether the thread that crashed first is kept from going on once it has started the writer, and the file "held"
    /// is then made in the folder.
    bool holdsTheCrash = false;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    /// Called once the program has died, while the writer may still run.
    std::function<void()> died;
};

/// Runs the crashing program in `folder`, where its core goes if it keeps one and the system writes cores where a
/// process runs, and waits until it and the writer of its report have ended. Both are traced, so that the signal that
/// each thread is given can be seen on any system. The program is killed if it is still there after 5 s, and the
/// writer after 12 s. When the program raises SIGUSR1, it is sent a SIGSEGV.
Death Crash(const fs::path& folder, const std::string& how, bool keepsCore, const CrashOptions& options = {}) {
    AdoptOrphans();  // the writer, once the program has gone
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
    rlimit cores{}, fileSize{};
    getrlimit(RLIMIT_CORE, &cores);
    cores.rlim_cur = keepsCore ? cores.rlim_max : 0;
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = std::min(fileSize.rlim_max, options.fileSizeLimit);

    Death death{.process = fork()};
    if (death.process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (death.process == 0) {
        // Only system calls from here on.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        setrlimit(RLIMIT_CORE, &cores);
        setrlimit(RLIMIT_FSIZE, &fileSize);
        if (chdir(folder.c_str()) != 0) _exit(127);
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    const Death::Time started = std::chrono::steady_clock::now();
    // A pidfd kills this process and no other, even once it has been waited for.
    const int process = static_cast<int>(syscall(SYS_pidfd_open, death.process, 0));
    if (process < 0) throw std::system_error(errno, std::generic_category(), "pidfd_open");
    std::atomic<bool> died = false;
    std::atomic<int> writer = -1;  // a pidfd
    std::jthread deadline([&](const std::stop_token& ended) {
        const auto reached = [&](Death::Time time) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_until(lock, ended, time, [] { return false; });
            return !ended.stop_requested();
        };
        if (reached(started + 5s) && !died) {
            death.inTime = false;
            syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0);
        }
        if (reached(started + 12s)) {
            death.writtenInTime = false;
            syscall(SYS_pidfd_send_signal, writer.load(), SIGKILL, nullptr, 0);
        }
    });
    // Each thread is traced, so that the signal is seen on whichever thread it comes. The writer's, and the unwinder's,
    // are no signals of the program's.
    std::set<pid_t> writers;
    pid_t firstWriter = 0;
    for (bool started = false;;) {
        int status = 0;
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) break;  // all have ended
        const Death::Time now = std::chrono::steady_clock::now();
        if (!WIFSTOPPED(status)) {
            if (thread == death.process) {
                death.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                death.died = now;
                died = true;
                if (options.died) options.died();
            } else if (thread == firstWriter) {
                death.written = now;
            }
            continue;
        }
        int signal = WSTOPSIG(status);
        if (!started) {  // at the program's start
            started = true;
            ptrace(PTRACE_SETOPTIONS, thread, nullptr, PTRACE_O_TRACECLONE);
            signal = 0;
        } else if (status >> 16 == PTRACE_EVENT_CLONE) {
            unsigned long made = 0;
            ptrace(PTRACE_GETEVENTMSG, thread, nullptr, &made);
            signal = 0;
            if (writers.contains(thread)) {
                writers.insert(static_cast<pid_t>(made));
            } else if (firstWriter == 0 && LeadsAProcess(static_cast<pid_t>(made))) {
                firstWriter = static_cast<pid_t>(made);
                writers.insert(firstWriter);
                writer = static_cast<int>(syscall(SYS_pidfd_open, firstWriter, 0));
                if (options.holdsTheCrash) {
                    Engine::Files::WriteAtomically(folder / "held", "");
                    continue;  // left stopped until the process ends
                }
            }
        } else if (status >> 16 != 0 || signal == SIGSTOP) {  // a new thread, and its first stop
            signal = 0;
        } else if (writers.contains(thread)) {
            // As it comes.
        } else if (signal == SIGUSR1) {
            kill(death.process, SIGSEGV);
            signal = 0;
        } else {
            ptrace(PTRACE_GETSIGINFO, thread, nullptr, &death.fatal);
            death.signalled.try_emplace(signal, now);
        }
        ptrace(PTRACE_CONT, thread, nullptr, signal);
    }
    deadline.request_stop();
    deadline.join();
    close(process);
    if (writer >= 0) close(writer);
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

// Whatever the state of the heap, the unwinder, the stack, the process's descriptors and its limits, or what its other
// threads do, the process dies of its own signal, and the report is whole in a second or two. Its last signal, and its
// core, say what they would have said without the handler: the fault that the kernel raised, or the signal that a
// process sent and who sent it.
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
        rlim_t fileSizeLimit = RLIM_INFINITY;
    };
    const std::string cutShort = "\n  cut short: the unwinder ",
                      anyFrames = "(  #[0-9]+ 0x[0-9a-f]+ [^\n]+\n)+objects:\n";
    const std::string blocked = cutShort + "did not finish in time\nobjects:\n",
                      faulted = cutShort + "ended by signal 11 SIGSEGV\nobjects:\n",
                      notWritten = "\nbacktrace:\n  not written: the unwinder could not start\nobjects:\n";
    const Case cases[] = {
        {"free", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        // While another thread closes every file that the crash handling opens, or puts in its place a socket that
        // blocks or another file. None of them is in the crashed process.
        {"free+close", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        {"free+block", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        {"free+change", SIGABRT, SI_TKILL, Sender::Itself, blocked, "crashing_progra"},
        {"segv-16+block", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra"},
        {"segv-16+change", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra"},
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
        // A limit on the size of files cuts the report short, and changes nothing else.
        {"segv-16", SIGSEGV, SEGV_MAPERR, Sender::None, "", "crashing_progra", true, 2048},
        // Where no writer can start, the crashed thread writes the report itself, and a limit there changes nothing
        // else either.
        {"segv-16+no-processes", SIGSEGV, SEGV_MAPERR, Sender::None, notWritten, "crashing_progra"},
        {"segv-16+no-processes", SIGSEGV, SEGV_MAPERR, Sender::None, notWritten, "crashing_progra", false, 2048},
        // A thread that would end the process once the report is there never sees it.
        {"exit-once-reported", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra"},
        // A fault's code on a signal that does not come again.
        {"segv-queued", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra", true},
        {"segv-sent", SIGSEGV, SI_USER, Sender::Tracer, anyFrames, "crashing_progra", true},
        // A sent signal that the program ignores changes nothing, and the fault after it is reported.
        {"ignored-then-segv", SIGSEGV, SEGV_MAPERR, Sender::None, anyFrames, "crashing_progra", true},
        {"ignored-then-abort", SIGABRT, SI_TKILL, Sender::Itself, anyFrames, "crashing_progra"},
    };
    for (const Case& crash : cases) {
        const bool whole = crash.fileSizeLimit == RLIM_INFINITY;
        SCOPED_TRACE(crash.how + (whole ? "" : ", under a limit on the size of files"));
        if (crash.how.starts_with("free") && Sanitizer) continue;  // its heap is not glibc's
        const TempFolder folder;
        const bool keepsCore = crash.core && whole && !Sanitizer && CoreName(0);
        CrashOptions options{.fileSizeLimit = crash.fileSizeLimit};
        if (crash.backtrace == blocked) {
            // The writer has the unwinder for a second after the death, and a start meanwhile leaves the report be.
            options.died = [&] {
                const fs::path crashes = folder.Path() / "crashes";
                for (int waited = 0; fs::is_empty(crashes) && waited < 1000; ++waited) std::this_thread::sleep_for(1ms);
                EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty()) << "taken while written";
            };
        }
        const Death death = Crash(folder.Path(), crash.how, keepsCore, options);
        EXPECT_TRUE(death.inTime) << "did not die within 5 s";
        EXPECT_TRUE(death.writtenInTime) << "the report was not written within 12 s";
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
        if (crash.backtrace == blocked) {
            // The unwinder has a second, and is then killed.
            EXPECT_GE(death.written - death.died, 950ms);
            EXPECT_LE(death.written - death.died, 1800ms);
        }
        EXPECT_EQ(fs::exists(folder.Path() / "decoy") ? fs::file_size(folder.Path() / "decoy") : 0, 0);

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
        EXPECT_THAT(report,
                    AllOf(HasSubstr(fmt::format("\nsignal: {} SIG", crash.signal)),
                          HasSubstr(fmt::format(" (code {})\naddress: {}", crash.code, address)),
                          testing::ContainsRegex(fmt::format("\nthread: [0-9]+ {}\n", crash.thread)),
                          HasSubstr(fmt::format("\nprocess: {}\n", death.process)), HasSubstr("\nuser: player-1\n"),
                          testing::ContainsRegex("\nregisters:\n  [a-z0-9]+ 0x"), HasSubstr("\nbacktrace:\n")));
        if (whole) {
            EXPECT_THAT(report,
                        AllOf(testing::ContainsRegex(fmt::format(fmt::runtime(crash.backtrace),
                                                                 fmt::arg("instruction", instruction[1].str()))),
                              testing::ContainsRegex("\nmaps:\n.*/crashing_program\n"), EndsWith(ReportEnd)));
        } else {
            EXPECT_EQ(report.size(), crash.fileSizeLimit);
        }

        if (!keepsCore) continue;
        const fs::path core = folder.Path() / *CoreName(death.process);
        const std::optional<siginfo_t> recorded = SignalInCore(core);
        EXPECT_TRUE(recorded) << "no core with a signal at " << core;
        if (recorded) expectSignal(*recorded);
    }
}

// A thread that crashes while another hands its crash on waits for it, but not for ever: then its own crash ends the
// process. The report is of the first crash.
TEST(CrashHandler, ASecondCrashWaitsForTheFirstButNotForEver) {
    const TempFolder folder;
    const Death death = Crash(folder.Path(), "second-crash", false, {.holdsTheCrash = true});
    EXPECT_TRUE(death.inTime) << "did not die within 5 s";
    EXPECT_TRUE(death.writtenInTime) << "the report was not written within 12 s";
    EXPECT_EQ(death.status, 128 + SIGILL) << death.output;
    EXPECT_EQ(death.fatal.si_signo, SIGILL);
    ASSERT_TRUE(death.signalled.contains(SIGILL));
    EXPECT_GE(death.died - death.signalled.at(SIGILL), 2900ms);
    EXPECT_LE(death.died - death.signalled.at(SIGILL), 4000ms);
    const std::vector<fs::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(Engine::Files::Read(reports[0]).value_or(""),
                AllOf(HasSubstr("\nsignal: 11 SIGSEGV (code 1)\naddress: 0x10\n"), EndsWith(ReportEnd)));
}

}  // namespace
}  // namespace Testing
