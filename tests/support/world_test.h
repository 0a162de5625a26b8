#pragma once

#include <gmock/gmock.h>

#include "engine/core/core.h"
#include "engine/core/scenes.h"
#include "tests/support/log_recorder.h"
#include "tests/support/stepping.h"
#include "tests/support/temp_folder.h"

namespace Testing {

using namespace Engine;

/// A clean world with its own data folder. The fixture is `Tracked`, so it can own handlers.
class WorldTest : public testing::Test, public Tracked {
protected:
    ~WorldTest() override { Expire(); }

    static Object& NewObject(std::string name = "Object") { return Scenes::Get().Active().AddObject(std::move(name)); }

    LogRecorder log;
    TempFolder folder;
    TimeSpan deviceClockShift{};  ///< added to the real time of day
    World world{{.dataFolder = folder.Path(), .randomSeed = 1, .deviceClock = [this] {
                     return std::chrono::system_clock::now() + deviceClockShift;
                 }}};
};

}  // namespace Testing
