#include "platform/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

namespace Platform {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {}

CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, std::string& value, const std::string& help) {
    _parser->add_option(name, value, help)->capture_default_str();
}

void CommandLine::AddOption(const std::string& name, int& value, int min, int max, const std::string& help) {
    _parser->add_option(name, value, help)->check(CLI::Range(min, max))->capture_default_str();
}

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    _parser->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    try {
        _parser->parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& request) {
        return _parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}; see --help\n", _parser->get_name(), error.what());
        return 2;
    } catch (const std::system_error& error) {
        const char* const advice = error.code() == std::errc::address_in_use ? "; choose another with --port" : "";
        fmt::print(stderr, "{}: {}{}\n", _parser->get_name(), error.what(), advice);
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return 1;
    }
}

}  // namespace Platform
