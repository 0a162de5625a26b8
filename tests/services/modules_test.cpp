/*
 * Builds the simulated phone that the module tests run on and lets them see what the plug-ins were
 * asked. Each world is made over the same folder, which is what lets data outlast a restart.
 * Recorded calls become short texts that tests can compare.
 */
#include "tests/services/modules_test.h"

#include <fmt/format.h>

#include "engine/core/files.h"

namespace Testing {
namespace {

struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(Platform::Activity) const { return "activity"; }
    std::string operator()(const Platform::TextArray& texts) const {
        return fmt::format("[{}]", fmt::join(texts, " "));
    }
    // Takes the plain values that have no overload of their own, such as numbers, flags and
    // strings.
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
    std::string operator()(const Platform::HashMap& map) const {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : map) pairs.push_back(key + '=' + value);
        return fmt::format("{{{}}}", fmt::join(pairs, " "));
    }
};

}  // namespace

void ModulesTest::Restart() {
    // `emplace` ends the old world before it builds the new one, so whatever that writes on
    // leaving is there to be read. The clock looks up the shift at each call, so a test can change
    // it midway.
    world.emplace(WorldOptions{.dataFolder = folder.Path(),
                               .deviceClock = [this] { return std::chrono::system_clock::now() + deviceClockShift; }});
    Platform::InstallStandIns();
}

ModulesTest::Lines& ModulesTest::Record(Platform::PluginClass name) {
    // Starts with an empty list. The listener keeps a reference to it, which stays valid because a
    // map doesn't move its elements.
    Lines& lines = calls[name] = {};
    Platform::Plugins::Find(name)->OnCall.Add(this, [&lines](const std::string& method, auto arguments) {
        Lines texts;
        for (const Platform::PluginValue& argument : arguments) texts.push_back(std::visit(Describe(), argument));
        lines.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
    });
    return lines;
}

std::string ModulesTest::JournalText(const std::string& name) const {
    // A journal that doesn't exist yet reads as empty.
    return Files::Read(folder.Path() / "journals" / (name + ".jsonl")).value_or("");
}

void ModulesTest::RegisterText(const std::string& path, const std::string& text) {
    // The text is copied into the loader, which may run long after the caller's string is gone.
    Resources::Get().Register(path, [text] { return Orlo::TextAsset{text}; });
}

}  // namespace Testing
