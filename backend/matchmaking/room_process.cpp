/*
 * Runs a room as a child process: the constructor forks and executes the program, HasEnded
 * collects its exit, and the destructor kills and waits for what still runs. The process id stays
 * set until the child has been waited for, so a signal cannot reach a stranger that was given the
 * same id.
 */
#include "backend/matchmaking/room_process.h"

#include <csignal>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Backend {

RoomProcess::RoomProcess(const std::filesystem::path& program, int port, const std::string& schedulerUrl) {
    // All is made ready beforehand: the child of a process with threads may not allocate.
    const std::string portText = std::to_string(port);
    const char* const arguments[] = {program.c_str(), "--port", portText.c_str(), nullptr};

    const std::string urlVariable = "DROVANE_URL=" + schedulerUrl;
    // Ours replaces an inherited variable of that name, which the loop leaves out.
    std::vector<const char*> variables{urlVariable.c_str()};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("DROVANE_URL=")) variables.push_back(*variable);
    }
    variables.push_back(nullptr);

    const pid_t parent = getpid();
    _pid = fork();
    if (_pid < 0) throw std::system_error(errno, std::generic_category(), "Cannot start a room");
    if (_pid > 0) return;

    // Ignored signals stay ignored across execve, and the room must react to SIGTERM.
    for (const int caught : {SIGINT, SIGTERM, SIGHUP}) std::signal(caught, SIG_DFL);
    closefrom(STDERR_FILENO + 1);  // or the room would keep the backend's ports open
    // The parent may have died before prctl took effect, in which case no signal would come; a
    // changed parent id reveals that.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == parent) {
        execve(arguments[0], const_cast<char* const*>(arguments), const_cast<char* const*>(variables.data()));
    }
    // Leaves without running the exit handlers or flushing the buffers copied from the backend.
    _exit(127);
}

RoomProcess::~RoomProcess() {
    if (HasEnded()) return;
    kill(_pid, SIGKILL);
    while (waitpid(_pid, nullptr, 0) < 0 && errno == EINTR) continue;
}

bool RoomProcess::HasEnded() {
    // Zero means still running. The child's id, or an error because there is nothing to wait for,
    // both count as ended.
    if (_pid != 0 && waitpid(_pid, nullptr, WNOHANG) != 0) _pid = 0;
    return _pid == 0;
}

void RoomProcess::AskToTerminate() {
    if (!HasEnded()) kill(_pid, SIGTERM);
}

}  // namespace Backend
