#include "platform/stand_ins/crash_handler.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include "engine/core/signal_stack.h"

namespace Platform::CrashHandler {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::pair<int, std::string_view>, 5> Signals{{
    {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},
    {SIGILL, "SIGILL"},
    {SIGFPE, "SIGFPE"},
    {SIGABRT, "SIGABRT"},
}};

constexpr std::string_view ReportsFolder = "crashes", ReportPrefix = "crash-", ReportSuffix = ".txt",
                           SeenSuffix = ".seen.txt", ReportEnd = "end of report\n";
constexpr size_t MaxObjects = 256, MaxFrames = 128;
/// In milliseconds: how long the unwinder has, how long one that is killed then has to end, how long a thread that
/// crashes while another hands its crash on waits for it, and how long the writer waits for the crashed process to end
/// before it writes all the same.
constexpr int64_t UnwindingTime = 1000, EndingTime = 1000, ReportTime = 3000, DeathTime = 5000;
/// In seconds, the writer's own deadline, at which the system ends it wherever it is.
constexpr unsigned WriterTime = 10;
/// How many reports of one name, that is of one process id in one second, get a name of their own.
constexpr int MaxNamesake = 100;
/// So that a game that crashes at every start does not fill the disk.
constexpr size_t MaxKeptReports = 20;

/// A value that the signal handler reads while another thread may replace it. Writers, one at a time under `writing`,
/// fill the copy that is not current and then publish it.
template <class T>
class Published {
public:
    T& Next() { return _copies[1 - _current.load(std::memory_order_relaxed)]; }
    void Publish() { _current.store(1 - _current.load(std::memory_order_relaxed), std::memory_order_release); }
    const T& Get() const { return _copies[_current.load(std::memory_order_acquire)]; }

private:
    std::array<T, 2> _copies{};
    std::atomic<int> _current = 0;
};

template <size_t Capacity>
struct FixedText {
    void Set(std::string_view text) {
        size = std::min(text.size(), Capacity);
        std::memcpy(bytes.data(), text.data(), size);
    }
    std::string_view View() const { return {bytes.data(), size}; }

    std::array<char, Capacity> bytes{};
    size_t size = 0;
};

struct LoadedObject {
    uintptr_t base = 0;            ///< what the addresses in its file are relative to
    uintptr_t start = 0, end = 0;  ///< of its loaded segments
    FixedText<256> path;
    FixedText<64> buildId;  ///< hex
};

struct LoadedObjects {
    std::array<LoadedObject, MaxObjects> list;
    size_t count = 0;
};

std::mutex writing;  // for all that follows, up to the handler's own
bool installed = false;
std::array<struct sigaction, Signals.size()> previous{};
// Closed by the handler, so that it can open its files even in a process that has run out of them: the report, and
// what it copies into it.
std::array<int, 2> spareFiles{-1, -1};
FixedText<PATH_MAX> program;
Published<FixedText<PATH_MAX>> reportFolder;  // "<data folder>/crashes"
Published<FixedText<PATH_MAX>> reportPrefix;  // "<data folder>/crashes/crash-"
Published<FixedText<256>> userId;
Published<LoadedObjects> objects;

/// The crash that the report tells of, as the thread that crashed first found it.
struct Crash {
    int signal = 0;
    siginfo_t info{};
    const ucontext_t* context = nullptr;  ///< on the crashed thread's stack, of which the writer has a copy
    pid_t process = 0, thread = 0;
    timespec time{};  ///< real time
};

// The handler's own. Only the first thread to crash hands its crash on.
std::atomic<pid_t> reportingThread = 0;
std::atomic<bool> passedOn = false;
Crash crash;
std::array<char, PATH_MAX + 64> reportPath;
std::array<char, 4096> reportBuffer;

/// A file that the handler opened, known by what it is as well as by its number: other threads run on, and may close
/// that number meanwhile, which the system may then give to another file or to a pipe, where a read or a write could
/// block for ever or change what is not ours.
struct OwnFile {
    static OwnFile Open(const char* path, int flags) {
        OwnFile file{.number = open(path, flags | O_CLOEXEC, 0600)};
        struct stat status {};
        if (file.number >= 0 && fstat(file.number, &status) == 0) {
            file.device = status.st_dev;
            file.inode = status.st_ino;
        } else if (file.number >= 0) {
            close(std::exchange(file.number, -1));
        }
        return file;
    }

    bool IsOpen() const {
        struct stat status {};
        return number >= 0 && fstat(number, &status) == 0 && status.st_dev == device && status.st_ino == inode;
    }
    void Close() {
        if (IsOpen()) close(number);
        number = -1;
    }

    int number = -1;
    dev_t device = 0;
    ino_t inode = 0;
};

void WriteAll(const OwnFile& file, std::span<const char> bytes) {
    while (!bytes.empty() && file.IsOpen()) {
        const ssize_t count = write(file.number, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        bytes = bytes.subspan(count);
    }
}

/// Formats into a fixed buffer, which goes to `file` whenever it fills, if there is a file. Without one, what does not
/// fit is left out. Safe in a signal handler.
class Writer {
public:
    Writer(std::span<char> buffer, const OwnFile* file) : _buffer(buffer), _file(file) {}
    Writer(const Writer&) = delete;
    ~Writer() { Flush(); }

    Writer& operator<<(std::string_view text) {
        for (const char c : text) Put(c);
        return *this;
    }
    Writer& operator<<(char c) {
        Put(c);
        return *this;
    }
    Writer& Decimal(int64_t value, int width = 1) {
        if (value < 0) Put('-');
        return Digits(value < 0 ? 0 - static_cast<uint64_t>(value) : value, 10, width);
    }
    Writer& Hex(uintptr_t value) {
        *this << "0x";
        return Digits(value, 16, 1);
    }

    /// What has been written, as a C string; only without a file.
    const char* Terminated() {
        _buffer[std::min(_size, _buffer.size() - 1)] = '\0';
        return _buffer.data();
    }

    void Flush() {
        if (!_file) return;
        WriteAll(*_file, _buffer.first(_size));
        _size = 0;
    }

private:
    void Put(char c) {
        if (_size == _buffer.size()) Flush();
        if (_size < _buffer.size()) _buffer[_size++] = c;
    }

    Writer& Digits(uint64_t value, unsigned base, int width) {
        std::array<char, 20> digits{};
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0);
        for (int pad = count; pad < width; ++pad) Put('0');
        while (count > 0) Put(digits[--count]);
        return *this;
    }

    std::span<char> _buffer;
    const OwnFile* _file;
    size_t _size = 0;
};

std::string_view SignalName(int signal) {
    for (const auto& [number, name] : Signals) {
        if (number == signal) return name;
    }
    return "?";
}

const struct sigaction& PreviousFor(int signal) {
    size_t index = 0;
    while (index + 1 < Signals.size() && Signals[index].first != signal) ++index;
    return previous[index];
}

uintptr_t InstructionOf([[maybe_unused]] const ucontext_t& context) {
#if defined(__x86_64__)
    return context.uc_mcontext.gregs[REG_RIP];
#elif defined(__aarch64__)
    return context.uc_mcontext.pc;
#else
    return 0;
#endif
}

void WriteRegisters(Writer& out, [[maybe_unused]] const ucontext_t& context) {
#if defined(__x86_64__)
    constexpr std::array<std::string_view, NGREG> names{
        "r8",  "r9",  "r10", "r11", "r12", "r13",    "r14",    "r15", "rdi",    "rsi",     "rbp", "rbx",
        "rdx", "rax", "rcx", "rsp", "rip", "eflags", "csgsfs", "err", "trapno", "oldmask", "cr2"};
    for (size_t index = 0; index < names.size(); ++index) {
        out << "  " << names[index] << ' ';
        out.Hex(static_cast<uintptr_t>(context.uc_mcontext.gregs[index])) << '\n';
    }
#elif defined(__aarch64__)
    for (int index = 0; index < 31; ++index) {
        out << "  x";
        out.Decimal(index) << ' ';
        out.Hex(context.uc_mcontext.regs[index]) << '\n';
    }
    out << "  sp ";
    out.Hex(context.uc_mcontext.sp) << "\n  pc ";
    out.Hex(context.uc_mcontext.pc) << "\n  pstate ";
    out.Hex(context.uc_mcontext.pstate) << '\n';
#endif
}

int64_t Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

/// Whether `done()` holds within `milliseconds`, as it tells when asked every millisecond.
template <class Condition>
bool WaitUntil(int64_t milliseconds, Condition done) {
    const int64_t deadline = Milliseconds() + milliseconds;
    while (!done()) {
        if (Milliseconds() >= deadline) return false;
        const timespec pause{0, 1'000'000};
        nanosleep(&pause, nullptr);
    }
    return true;
}

/// Reads what fits into `buffer`.
std::string_view ReadThreadName(std::span<char> buffer) {
    OwnFile file = OwnFile::Open("/proc/thread-self/comm", O_RDONLY);
    const ssize_t count = file.IsOpen() ? read(file.number, buffer.data(), buffer.size()) : -1;
    file.Close();
    std::string_view name(buffer.data(), std::max<ssize_t>(count, 0));
    if (name.ends_with('\n')) name.remove_suffix(1);
    return name.empty() ? "?" : name;
}

void CopyFile(const char* path, const OwnFile& file) {
    OwnFile source = OwnFile::Open(path, O_RDONLY);
    std::array<char, 1024> block{};
    while (source.IsOpen()) {
        const ssize_t count = read(source.number, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        WriteAll(file, std::span(block).first(count));
    }
    source.Close();
}

const LoadedObject* ObjectAt(const LoadedObjects& loaded, uintptr_t address) {
    for (const LoadedObject& object : std::span(loaded.list).first(loaded.count)) {
        if (address >= object.start && address < object.end) return &object;
    }
    return nullptr;
}

void WriteStamp(Writer& out, time_t seconds, std::string_view dateSeparator, std::string_view middle,
                std::string_view timeSeparator) {
    using namespace std::chrono;
    const sys_seconds time{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    out.Decimal(static_cast<int>(date.year()), 4) << dateSeparator;
    out.Decimal(static_cast<unsigned>(date.month()), 2) << dateSeparator;
    out.Decimal(static_cast<unsigned>(date.day()), 2) << middle;
    out.Decimal(clock.hours().count(), 2) << timeSeparator;
    out.Decimal(clock.minutes().count(), 2) << timeSeparator;
    out.Decimal(clock.seconds().count(), 2);
}

struct Unwinding {
    const OwnFile& file;
    const LoadedObjects& loaded;
    int count = 0;
};

_Unwind_Reason_Code WriteFrameIntoTheReport(_Unwind_Context* context, void* data) {
    auto& unwinding = *static_cast<Unwinding*>(data);
    const uintptr_t address = _Unwind_GetIP(context);
    if (address == 0) return _URC_END_OF_STACK;  // below the program's entry
    {
        Writer out(reportBuffer, &unwinding.file);  // written at once, so that a fault on the next frame keeps this one
        out << "  #";
        out.Decimal(unwinding.count) << ' ';
        out.Hex(address);
        if (const LoadedObject* object = ObjectAt(unwinding.loaded, address)) {
            const std::string_view objectPath = object->path.View();
            out << ' ' << objectPath.substr(objectPath.rfind('/') + 1) << '+';
            out.Hex(address - object->base);
        }
        out << '\n';
    }
    return ++unwinding.count < static_cast<int>(MaxFrames) ? _URC_NO_REASON : _URC_END_OF_STACK;
}

_Unwind_Reason_Code StopAtOnce(_Unwind_Context* /*context*/, void* /*data*/) {
    return _URC_END_OF_STACK;
}

/// In a process of the crash handling's own: the crash signals take their default action, and none leaves a core or
/// any other record, where the system hands cores to a program.
void DieOfWhatComesWithNoCore() {
    for (const auto& [signal, name] : Signals) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigaction(signal, &action, nullptr);
    }
    const rlimit noCore{};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0);
}

/// In the unwinder's process. It dies of whatever it meets, with no core: the crash signals are blocked but for what
/// abort() unblocks, and their handlers are the default ones. Its descriptors are its own copies, which the crashed
/// process's threads cannot close. It never returns, which the compiler must not know (see `WriteAsTheWriter`).
void Unwind(const OwnFile& file, pid_t crashed) {
    DieOfWhatComesWithNoCore();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == crashed) {
        Unwinding unwinding{.file = file, .loaded = objects.Get()};
        _Unwind_Backtrace(WriteFrameIntoTheReport, &unwinding);
    }
    syscall(SYS_exit_group, 0);
}

/// Whether the unwinder has ended within `milliseconds`, and how. Only the system's word on the child itself counts: a
/// descriptor that it would close as it ends could be closed or reused by another thread meanwhile.
bool WaitForTheUnwinder(pid_t unwinder, int64_t milliseconds, siginfo_t& end) {
    return WaitUntil(milliseconds, [&] {
        end = {};
        if (waitid(P_PID, unwinder, &end, WEXITED | WNOHANG | __WALL) == 0) return end.si_pid == unwinder;
        return errno != EINTR;  // ECHILD: another thread has waited for it, so it has ended
    });
}

/// Unwinds in a child process with a copy of this one's memory, since the system's unwinder may wait on a lock that the
/// crash left held, allocate from a damaged heap or fault on a smashed stack: then only the child blocks or dies, and
/// is killed at a deadline. The raw system call runs no fork handlers and takes no lock, and the child continues on a
/// copy of this stack, through the signal's frame into the code that crashed. Each frame goes into the report as it is
/// found, through the file that both share, so that whatever stops the child keeps the frames before.
void WriteBacktrace(const OwnFile& file) {
    const pid_t crashed = getpid();
    // A process that signals no end, so that no handler of SIGCHLD runs and no wait for any child takes it.
    const long unwinder = syscall(SYS_clone, 0UL, nullptr, nullptr, nullptr, nullptr);
    if (unwinder == 0) Unwind(file, crashed);
    Writer out(reportBuffer, &file);
    if (unwinder < 0) {
        out << "  not written: the unwinder could not start\n";
        return;
    }
    siginfo_t end{};
    const bool inTime = WaitForTheUnwinder(static_cast<pid_t>(unwinder), UnwindingTime, end);
    if (!inTime) {
        kill(static_cast<pid_t>(unwinder), SIGKILL);
        WaitForTheUnwinder(static_cast<pid_t>(unwinder), EndingTime, end);  // else it ends with this process
        out << "  cut short: the unwinder did not finish in time\n";
    } else if (end.si_code == CLD_KILLED || end.si_code == CLD_DUMPED) {
        out << "  cut short: the unwinder ended by signal ";
        out.Decimal(end.si_status) << ' ' << SignalName(end.si_status) << '\n';
    } else if (end.si_status != 0) {  // such as a sanitiser's runtime that stops it
        out << "  cut short: the unwinder ended with status ";
        out.Decimal(end.si_status) << '\n';
    }
}

/// A report's name: "crash-<date>-<time>-<process>.txt", or for the `namesake`th report of one process id in one
/// second, "crash-<date>-<time>-<process>.<n>.txt".
const char* ReportName(time_t seconds, int namesake) {
    Writer path(reportPath, nullptr);
    path << reportPrefix.Get().View();
    WriteStamp(path, seconds, "", "-", "");
    path << '-';
    path.Decimal(crash.process);
    if (namesake > 1) path << '.';
    if (namesake > 1) path.Decimal(namesake);
    path << ReportSuffix;
    return path.Terminated();
}

/// Opens a report of a name that no other file has. It is locked before it has a name, and stays so until its writer
/// and the unwinder have ended, so that a start that finds it can tell that it is still being written. Where the file
/// system cannot make a file without a name, the report is locked just after it is created.
OwnFile CreateReport(time_t seconds) {
    OwnFile unnamed;
    {
        Writer folder(reportPath, nullptr);
        folder << reportFolder.Get().View();
        unnamed = OwnFile::Open(folder.Terminated(), O_WRONLY | O_TMPFILE);
    }
    std::array<char, 32> unnamedPath{};
    Writer link(unnamedPath, nullptr);
    link << "/proc/self/fd/";
    link.Decimal(unnamed.number);
    if (unnamed.IsOpen()) flock(unnamed.number, LOCK_EX);
    for (int namesake = 1; namesake <= MaxNamesake; ++namesake) {
        const char* const path = ReportName(seconds, namesake);
        if (unnamed.IsOpen()) {
            if (linkat(AT_FDCWD, link.Terminated(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0) return unnamed;
            if (errno == EEXIST) continue;
            unnamed.Close();  // such as where /proc is not there
        }
        OwnFile file = OwnFile::Open(path, O_WRONLY | O_CREAT | O_EXCL);
        if (file.number >= 0) flock(file.number, LOCK_EX);
        if (file.number >= 0 || errno != EEXIST) return file;
    }
    return {};
}

/// In the writer's process, or in the crashed one where no writer could start.
void WriteReport() {
    for (int& file : spareFiles) {
        if (file >= 0) close(std::exchange(file, -1));
    }
    std::array<char, 64> threadName{};
    const std::string_view thread = ReadThreadName(threadName);

    OwnFile file = CreateReport(crash.time.tv_sec);
    if (file.number < 0) return;
    const siginfo_t& info = crash.info;
    {
        Writer out(reportBuffer, &file);
        out << "Aerovant crash report\nsignal: ";
        out.Decimal(crash.signal) << ' ' << SignalName(crash.signal) << " (code ";
        out.Decimal(info.si_code) << ")\naddress: ";
        if (info.si_code > 0) {
            out.Hex(reinterpret_cast<uintptr_t>(info.si_addr));
        } else {
            out << "none, sent by process ";
            out.Decimal(info.si_pid);
        }
        out << "\ninstruction: ";
        out.Hex(InstructionOf(*crash.context)) << "\ntime: ";
        WriteStamp(out, crash.time.tv_sec, "-", " ", ":");
        out << " UTC\nprocess: ";
        out.Decimal(crash.process) << "\nthread: ";
        out.Decimal(crash.thread) << ' ' << thread << "\nuser: " << userId.Get().View()
                                  << "\nprogram: " << program.View() << "\nregisters:\n";
        WriteRegisters(out, *crash.context);
        out << "backtrace:\n";
    }  // so that all of this is in the file before anything runs that could fault or block
    WriteBacktrace(file);
    {
        Writer out(reportBuffer, &file);
        out << "objects:\n";
        const LoadedObjects& loaded = objects.Get();
        for (const LoadedObject& object : std::span(loaded.list).first(loaded.count)) {
            out << "  ";
            out.Hex(object.base) << ' ' << object.path.View() << " build-id "
                                 << (object.buildId.size > 0 ? object.buildId.View() : "none") << '\n';
        }
        out << "maps:\n";
    }
    CopyFile("/proc/self/maps", file);  // the writer's, which are the crashed process's as they were at the crash
    WriteAll(file, ReportEnd);
    file.Close();
}

/// The writer's process, a copy of the crashed one made at the crash, with only the thread that crashed. Its
/// descriptors, its signals and its deadline are its own, so that no thread of the crashed process can touch them. It
/// creates the report only once the crashed process has gone, which its parent's change tells, so that no thread there
/// can see the report and end the process first. It dies of whatever it meets, with no core.
///
/// It never returns, and neither does the unwinder, but the compiler must not know: before a call that never returns,
/// AddressSanitizer asks the system for the calling thread's stack through the id of the thread that the process was
/// copied from, and once that thread has gone, it stops the process.
void WriteAsTheWriter() {
    DieOfWhatComesWithNoCore();
    struct sigaction action {};
    action.sa_handler = SIG_IGN;  // so that a limit on the size of files only cuts the report short
    sigaction(SIGXFSZ, &action, nullptr);
    action.sa_handler = SIG_DFL;
    sigaction(SIGALRM, &action, nullptr);
    sigset_t deadline{};
    sigemptyset(&deadline);
    sigaddset(&deadline, SIGALRM);
    sigprocmask(SIG_UNBLOCK, &deadline, nullptr);  // which the thread that crashed may have blocked
    alarm(WriterTime);
    WaitUntil(DeathTime, [] { return getppid() != crash.process; });
    WriteReport();
    syscall(SYS_exit_group, 0);
}

/// Starts the writer, as the unwinder is started: the raw system call runs no fork handlers and takes no lock, and the
/// child goes on from here with a copy of this process's memory. If no process can start, such as when this user has
/// no more, this thread writes the report itself; so it does where this process is the first of its process id
/// namespace, as in a container, whose end ends every process there.
void HandOn(int signal, const siginfo_t& info, const void* context) {
    crash = {.signal = signal,
             .info = info,
             .context = static_cast<const ucontext_t*>(context),
             .process = getpid(),
             .thread = gettid()};
    clock_gettime(CLOCK_REALTIME, &crash.time);
    // A process that signals no end, so that no handler of SIGCHLD runs and no wait for any child takes it.
    const long writer = crash.process == 1 ? -1 : syscall(SYS_clone, 0UL, nullptr, nullptr, nullptr, nullptr);
    if (writer == 0) WriteAsTheWriter();
    if (writer < 0) WriteReport();
}

void RestorePrevious() {
    for (size_t index = 0; index < Signals.size(); ++index) sigaction(Signals[index].first, &previous[index], nullptr);
}

/// Does what would have been done without us: the handler from before runs, or the default action comes. Then the
/// signal is queued again to this thread as it came, with its code, address and sender, to come as soon as this handler
/// returns, since it is blocked until then. So a fault that the kernel raised ends the process before its instruction
/// runs again, with the registers of the fault; a signal that a process sent records that process, not this one; and a
/// signal with a fault's code that comes only once, such as one that a thread queued to itself or the kernel's
/// asynchronous report of a memory error, ends the process too. A process may queue any code to itself.
void PassOn(int signal, siginfo_t* info, void* context) {
    const struct sigaction& before = PreviousFor(signal);
    if (before.sa_handler == SIG_IGN) return;  // where the kernel's fault comes again, and then by force
    if (before.sa_handler == SIG_DFL) {
        if (syscall(SYS_rt_tgsigqueueinfo, getpid(), gettid(), signal, info) != 0) tgkill(getpid(), gettid(), signal);
    } else if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(signal, info, context);
    } else {
        before.sa_handler(signal);
    }
}

/// Whether a process sent the signal and the program ignored it before us, so that it changes nothing, as without the
/// handler. A fault that the kernel raises comes again by force, and abort() ends the process whatever the program did
/// with SIGABRT: both are crashes.
bool SentAndIgnored(int signal, const siginfo_t& info) {
    if (PreviousFor(signal).sa_handler != SIG_IGN || info.si_code > 0) return false;
    return signal != SIGABRT || info.si_pid != getpid();
}

/// Whether the thread that crashed first has handed its crash on within `ReportTime`.
bool WaitForTheReport() {
    return WaitUntil(ReportTime, [] { return passedOn.load(); });
}

void OnCrash(int signal, siginfo_t* info, void* context) {
    if (SentAndIgnored(signal, *info)) return;  // and the handler stays for a crash to come
    const int savedError = errno;
    pid_t none = 0;
    if (reportingThread.compare_exchange_strong(none, gettid())) {
        HandOn(signal, *info, context);
        RestorePrevious();
        passedOn = true;
    } else if (!WaitForTheReport()) {
        // Another thread crashed first, and is taking too long: this crash ends the process.
        RestorePrevious();
    }
    PassOn(signal, info, context);
    errno = savedError;
}

// Notes are padded to 4 bytes. A segment that also holds 8-byte aligned notes has sizes that keep to both.
void ReadBuildId(const char* notes, size_t size, FixedText<64>& buildId) {
    const auto aligned = [](size_t value) { return (value + 3) & ~size_t{3}; };
    size_t offset = 0;
    while (offset + sizeof(ElfW(Nhdr)) <= size) {
        ElfW(Nhdr) note{};
        std::memcpy(&note, notes + offset, sizeof note);
        const size_t nameOffset = offset + sizeof note, valueOffset = nameOffset + aligned(note.n_namesz);
        if (valueOffset + note.n_descsz > size) return;
        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(notes + nameOffset, "GNU", 4) == 0) {
            Writer hex(buildId.bytes, nullptr);
            for (const char byte : std::span(notes + valueOffset, std::min<size_t>(note.n_descsz, 32))) {
                hex << "0123456789abcdef"[static_cast<uint8_t>(byte) >> 4] << "0123456789abcdef"[byte & 15];
            }
            buildId.size = std::min<size_t>(note.n_descsz, 32) * 2;
            return;
        }
        offset = valueOffset + aligned(note.n_descsz);
    }
}

int NoteObject(dl_phdr_info* info, size_t /*size*/, void* data) {
    auto& loaded = *static_cast<LoadedObjects*>(data);
    if (loaded.count == loaded.list.size()) return 1;
    LoadedObject& object = loaded.list[loaded.count++];
    object = {.base = info->dlpi_addr, .start = UINTPTR_MAX};
    object.path.Set(*info->dlpi_name != '\0' ? std::string_view(info->dlpi_name) : program.View());
    for (const ElfW(Phdr) & header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
        const uintptr_t start = info->dlpi_addr + header.p_vaddr;
        if (header.p_type == PT_LOAD) {
            object.start = std::min(object.start, start);
            object.end = std::max(object.end, start + header.p_memsz);
        } else if (header.p_type == PT_NOTE && object.buildId.size == 0) {
            ReadBuildId(reinterpret_cast<const char*>(start), header.p_memsz, object.buildId);
        }
    }
    return 0;
}

void NoteLoadedObjects() {
    LoadedObjects& next = objects.Next();
    next.count = 0;
    dl_iterate_phdr(NoteObject, &next);
    objects.Publish();
}

/// Whether the writer of a report holds it still.
bool IsBeingWritten(const fs::path& report) {
    const int file = open(report.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool locked = flock(file, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(file);
    return locked;
}

/// Renames `from` to `to` unless a file is there: 0, or the error.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    // A file system that cannot rename so. A link fails where a file is; where there are no links, look first.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM) return errno;
    if (access(to.c_str(), F_OK) == 0) return EEXIST;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Renames "….txt" to "….seen.txt", or where a seen report has that name, to "….<n>.seen.txt".
std::optional<fs::path> MarkSeen(const fs::path& report) {
    const std::string& path = report.native();
    const std::string stem = path.substr(0, path.size() - ReportSuffix.size());
    for (int namesake = 1; namesake <= MaxNamesake; ++namesake) {
        fs::path seen = stem + (namesake == 1 ? "" : "." + std::to_string(namesake)) + std::string(SeenSuffix);
        const int error = RenameWithoutReplacing(report, seen);
        if (error == 0) return seen;
        if (error != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

/// Names begin with the time, so that their order is that of the crashes. The reports that this start names all stay.
void RemoveTheOldestSeen(const fs::path& folder, std::span<const fs::path> named) {
    std::vector<fs::path> seen;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(ReportPrefix) && name.ends_with(SeenSuffix)) seen.push_back(entry.path());
    }
    if (seen.size() <= MaxKeptReports) return;
    std::ranges::sort(seen);
    size_t excess = seen.size() - MaxKeptReports;
    for (auto old = seen.begin(); old != seen.end() && excess > 0; ++old) {
        if (std::ranges::find(named, old->filename(), &fs::path::filename) != named.end()) continue;
        fs::remove(*old, error);
        --excess;
    }
}

}  // namespace

void Install(const fs::path& dataFolder) {
    std::error_code error;
    const fs::path folder = dataFolder / ReportsFolder;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);

    const std::lock_guard lock(writing);
    reportFolder.Next().Set(folder.string());
    reportFolder.Publish();
    reportPrefix.Next().Set((folder / ReportPrefix).string());
    reportPrefix.Publish();
    if (!installed) {
        _Unwind_Backtrace(StopAtOnce, nullptr);  // so that the unwinder is bound and ready before any crash
        program.Set(fs::read_symlink("/proc/self/exe", error).string());
        for (int& file : spareFiles) {
            if (file < 0) file = open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
        struct sigaction action {};
        action.sa_sigaction = OnCrash;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (const auto& [signal, name] : Signals) sigaddset(&action.sa_mask, signal);
        // Where the crashed thread writes the report itself, a limit on the size of files cuts it short, and the
        // signal that the limit raises comes only after the crash's own.
        sigaddset(&action.sa_mask, SIGXFSZ);
        for (size_t index = 0; index < Signals.size(); ++index) {
            sigaction(Signals[index].first, &action, &previous[index]);
        }
        installed = true;
    }
    NoteLoadedObjects();
    Engine::GiveThisThreadASignalStack();
}

void Uninstall() {
    const std::lock_guard lock(writing);
    if (!std::exchange(installed, false)) return;
    for (size_t index = 0; index < Signals.size(); ++index) {
        // A handler that came after ours and passes on to it stays.
        struct sigaction current {};
        if (sigaction(Signals[index].first, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) != 0 &&
            current.sa_sigaction == OnCrash) {
            sigaction(Signals[index].first, &previous[index], nullptr);
        }
    }
}

void SetUserId(std::string_view id) {
    const std::lock_guard lock(writing);
    userId.Next().Set(id);
    userId.Publish();
    if (installed) NoteLoadedObjects();  // such as the game-server library, which comes before a user
}

std::vector<fs::path> TakeUnseenReports(const fs::path& dataFolder) {
    std::vector<fs::path> unseen;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder / ReportsFolder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(ReportPrefix) || !name.ends_with(ReportSuffix) || name.ends_with(SeenSuffix) ||
            !entry.is_regular_file(error)) {
            continue;
        }
        if (IsBeingWritten(entry.path())) continue;  // named at a later start
        if (entry.file_size(error) == 0 && !error) {
            fs::remove(entry.path(), error);  // a crash on a full disk: it holds nothing to read
        } else {
            unseen.push_back(entry.path());
        }
    }
    std::ranges::sort(unseen);
    for (fs::path& report : unseen) {
        if (std::optional<fs::path> seen = MarkSeen(report)) report = std::move(*seen);  // else named again next time
    }
    RemoveTheOldestSeen(dataFolder / ReportsFolder, unseen);
    return unseen;
}

}  // namespace Platform::CrashHandler
