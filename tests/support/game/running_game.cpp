/*
 * Boots the whole game in a fresh world, which replaces the previous one.
 */
#include "tests/support/game/running_game.h"

#include "content/boot.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "platform/client_settings.h"

namespace Testing {

using namespace Aerovant;

void RunningGame::Launch(const std::filesystem::path& settingsFile) {
    _world.emplace(WorldOptions{.dataFolder = _folder.Path(), .randomSeed = randomSeed});
    Application::Get().screenSize = {1280, 720};
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(settingsFile);
    Content::RegisterContent();
    // Comes after the screen size, settings and content are in place, so the hook can still change
    // them before the boot uses them.
    if (beforeBoot) beforeBoot();
    Content::Boot();
    _app = Scenes::Get().FindComponent<Core::AppDelegate>();
}

Core::GameInitializer& RunningGame::Session() const {
    // `_app` is looked up in Launch, which must therefore have run.
    if (!_app->Session()) throw std::logic_error("The game has no session yet");
    return *_app->Session();
}

}  // namespace Testing
