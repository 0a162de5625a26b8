#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

/// Writes a report of a crash (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) into "crashes" in a data folder, and lets the
/// process die as it would have: the handler that was there before runs, or the signal comes again as it came, with its
/// code, address and sender, under the default action, so that the exit status and the core dump are the same as
/// without it. The crashed thread only starts the report's writer, a copy of the process made with the raw system call,
/// and passes the signal on at once. The writer has descriptors, signals and a deadline of its own, which no thread of
/// the crashed process can touch, and creates the report once that process has gone. The backtrace comes from a child
/// of the writer, which may block or fault, and is killed at a deadline. Where no process can start, the crashed
/// thread writes the report itself. From the signal to the process's end, nothing waits on a lock or allocates, and
/// nothing waits without a deadline. This is process-wide, unlike the worlds that use it.
///
/// A report names the signal, the faulting address, the thread, the crash user id and the time, gives the registers and
/// the raw backtrace, with each loaded object's base and build id, and the process's memory map, and ends with the line
/// "end of report". It is locked while it is written.
namespace Platform::CrashHandler {

/// The first call takes the signals. Another call only changes the folder, and notes the objects loaded since. The
/// calling thread gets a signal stack, as every thread of ours does as it starts
/// (`Engine::GiveThisThreadASignalStack`), so that a stack overflow there is reported too; on a thread without one it
/// kills the process without a report. So does a SIGILL, SIGBUS or SIGFPE that the kernel raises on a thread that
/// blocks the signal.
void Install(const std::filesystem::path& dataFolder);
/// Gives the signals back to their handlers from before.
void Uninstall();
/// Who the reports name from now on. It also notes the objects loaded since. Any thread.
void SetUserId(std::string_view id);

/// The reports in the data folder that no start has seen, oldest first. Each is renamed once seen, to "….seen.txt", or
/// "….<n>.seen.txt" where a seen report has that name, and its new path is given. A report that is still being written
/// is left for a later start. A report of 0 bytes, which a crash on a full disk leaves, is removed and not given. Of
/// the seen reports, the newest 20 are kept, and all of those given.
std::vector<std::filesystem::path> TakeUnseenReports(const std::filesystem::path& dataFolder);

}  // namespace Platform::CrashHandler
