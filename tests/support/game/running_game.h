#pragma once

#include <optional>

#include "app/shell/app_delegate.h"
#include "tests/support/temp_folder.h"

namespace Testing {

/// The whole game without a window, on a device of its own. Its world is the current one from `Launch` on; with
/// several games, choose among them with `World::Enter`.
class RunningGame {
public:
    /// Quits first if it is running. The data folder stays, as on a real device.
    void Launch(const std::filesystem::path& settingsFile);
    void Quit() { _world.reset(); }

    Engine::World& GetWorld() { return *_world; }
    const std::filesystem::path& DataFolder() const { return _folder.Path(); }
    /// From the first frame on; a restart of the session replaces it.
    Aerovant::Core::GameInitializer& Session() const;
    Aerovant::Metagame::MetagameCacheCollection& Caches() const { return Session().Caches(); }

    uint64_t randomSeed = 1;
    /// Runs in the new world just before it boots.
    Engine::Action beforeBoot;

private:
    TempFolder _folder;
    std::optional<Engine::World> _world;
    Engine::Ref<Aerovant::Core::AppDelegate> _app;
};

}  // namespace Testing
