/*
 * Starts a program with fork and execve, collects its output in a file of a temporary folder, and
 * reaps it with waitpid. Arguments and environment are laid out before the fork, so that the child
 * need not allocate. IsRunning() is where an exit is noticed and its code kept; signals, waits and
 * the destructor go through it, so a reaped process id is not used again.
 */
#include "tests/support/child_process.h"

#include <csignal>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "tests/support/stepping.h"

namespace Testing {
namespace {

constexpr char OutputFile[] = "output";

// The pointers lead into `texts`, which must therefore stay unchanged until execve has used them.
// The null at the end is how execve finds the end of the list.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> OurEnvironmentWith(const ChildProcess::Environment& additions) {
    std::vector<std::string> variables;
    for (const auto& [name, value] : additions) variables.push_back(name + "=" + value);
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        // A variable of ours gives way to an addition of the same name, so with MODE=b added, our
        // MODE=a is skipped and the name occurs once.
        if (!additions.contains(text.substr(0, text.find('=')))) variables.push_back(text);
    }
    return variables;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const Environment& environment) {
    // An absolute `program` replaces the folder in this join.
    const std::filesystem::path path = Engine::Files::ProgramFolder() / program;
    if (!exists(path)) throw std::runtime_error(path.string() + " has not been built");
    arguments.insert(arguments.begin(), path);
    std::vector<std::string> variables = OurEnvironmentWith(environment);
    const std::vector<char*> argv = NullTerminated(arguments), envp = NullTerminated(variables);
    const std::string outputPath = _folder.Path() / OutputFile;

    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "Cannot start " + path.string());
    if (_id > 0) return;

    // Another thread may have held a lock at the fork, so there are only system calls from here on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // Closes every other inherited descriptor, `output` included, so the child does not hold the
    // test's files and sockets open.
    closefrom(STDERR_FILENO + 1);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and the stdio buffers copied
    // from the parent, which would otherwise be written twice.
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (IsRunning()) {
        kill(_id, SIGKILL);
        // Waiting reaps the process, and means that it writes no more when its output is read
        // below.
        waitpid(_id, nullptr, 0);
    }
    // ThreadSanitizer lets a program go on after a report, and it is killed here before its exit code could tell.
    if (!sanitizerMayReport && Output().find("Sanitizer: ") != std::string::npos)
        ADD_FAILURE() << "A sanitiser reported on process " << _id;
    if (testing::Test::HasFailure()) fmt::print("Process {} wrote:\n{}", _id, Output());
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) kill(_id, signal);
}

bool ChildProcess::IsRunning() {
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // An exit with 3 gives 3, and a death by SIGKILL, which is 9, gives 137. Once a code is
        // stored, waitpid is not called again.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_exitCode;
}

std::string ChildProcess::Output() const {
    // Empty as long as the child has not yet created the file.
    return Engine::Files::Read(_folder.Path() / OutputFile).value_or("");
}

bool ChildProcess::WaitForOutput(std::string_view text) {
    const auto isThere = [&] { return Output().find(text) != std::string::npos; };
    // The wait also ends when the program does, so the text is looked for once more: words written
    // just before the exit still count.
    return WaitUntil([&] { return isThere() || !IsRunning(); }) && isThere();
}

std::optional<int> ChildProcess::WaitForExit() {
    return WaitUntil([this] { return !IsRunning(); }) ? _exitCode : std::nullopt;
}

}  // namespace Testing
