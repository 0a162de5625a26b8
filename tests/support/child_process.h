#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace Testing {

/// One of the project's programs, running for a test. It is killed with this object, or with the test's process.
class ChildProcess {
public:
    using Environment = std::map<std::string, std::string>;

    /// `program` is a name in the programs' folder, or an absolute path. `environment` is added to our own.
    ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                 const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    /// Prints the program's output if the test has failed.
    ~ChildProcess();

    int Id() const { return _id; }
    void Signal(int signal);
    bool IsRunning();
    /// Its standard output and error so far.
    std::string Output() const;

    // Both wait as `WaitUntil` does, so the current world keeps running.

    [[nodiscard]] bool WaitForOutput(std::string_view text);
    /// The exit code, or 128 plus the signal that killed it; nothing if it would not end.
    std::optional<int> WaitForExit();

    /// For a program that crashes on purpose, which a sanitiser reports too.
    bool sanitizerMayReport = false;

private:
    TempFolder _folder;
    int _id = 0;
    std::optional<int> _exitCode;
};

}  // namespace Testing
