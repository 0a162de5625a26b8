#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace Platform {

/// A program's options. It keeps the parser's heavy header out of every `main`, and makes all programs fail alike.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// What `value` holds beforehand is the default.
    void AddOption(const std::string& name, std::string& value, const std::string& help);
    void AddOption(const std::string& name, int& value, int min, int max, const std::string& help);
    void AddFlag(const std::string& name, bool& value, const std::string& help);

    /// Parses the arguments, calls `program` and returns the exit code. A bad option, or an exception that leaves
    /// `program`, is printed as one line.
    int Run(int argc, char** argv, const std::function<void()>& program);

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace Platform
