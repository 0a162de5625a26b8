#pragma once

#include "platform/client_settings.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/core/module_data.h"
#include "tests/support/world_test.h"

namespace Testing {

/// A phone with its stand-ins, whose application can be restarted on the same data.
class ModulesTest : public testing::Test, public Tracked {
protected:
    using Lines = std::vector<std::string>;

    ModulesTest() { Restart(); }
    ~ModulesTest() override { Expire(); }

    void Restart();

    /// The calls of a plug-in from now on, each as "Method(argument, {key=value}, [element])".
    Lines& Record(Platform::PluginClass name);
    /// What a stand-in has written to its journal.
    std::string JournalText(const std::string& name) const;
    static void RegisterText(const std::string& path, const std::string& text);

    LogRecorder log;
    TempFolder folder;
    TimeSpan deviceClockShift{};
    std::map<Platform::PluginClass, Lines> calls;
    std::optional<World> world;
};

}  // namespace Testing
