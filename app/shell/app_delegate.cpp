/*
 * Sets up the device, loads the metagame scene and keeps one current session, to which it passes
 * focus and pause events. Created runs the setup once and starts the load; when the load
 * completes, RestartGame retires the old session, if there is one, and builds the next.
 */
#include "app/shell/app_delegate.h"

#include "app/data/utils/quality.h"
#include "app/shell/crash_reporting_manager.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"

namespace Aerovant::Core {

void AppDelegate::Created() {
    Scenes::Get().KeepAcrossLoads(Owner());
    Application& application = Application::Get();
    application.screenMaySleep = false;
    application.OnFocus.Add(this, [this](bool focused) {
        if (_gameInitializer) _gameInitializer->OnAppFocus(focused);
    });
    application.OnPause.Add(this, [this](bool paused) {
        if (_gameInitializer) _gameInitializer->OnAppPause(paused);
    });
    World::Current().Phases().cleanUp.Add(this, [this] { _endedSessions.clear(); });

    Utils::Quality::Setup();
    CrashReportingManager::Initialize();
    StartGame();
}

void AppDelegate::Destroyed() {
    if (_gameInitializer) _gameInitializer->Destroy();
}

void AppDelegate::RestartGame() {
    // The move leaves _gameInitializer null while Destroy runs, so no event is forwarded to a
    // session that is ending. A restart can come from inside that session, as in its OnAppPause,
    // and the object must outlive that call.
    if (_gameInitializer) _endedSessions.emplace_back(std::move(_gameInitializer))->Destroy();
    _gameInitializer = std::make_unique<GameInitializer>(*this, _viewControllerFactory, *remoteConfigCollection,
                                                         *onboardingController, *tickSystem);
    _gameInitializer->Initialize({});
}

void AppDelegate::StartGame() {
    screenAssets.flagCollection->Initialize();
    screenAssets.aircraftPrefabsCollection->Initialize();
    Scenes::Get().LoadAsync(MetagameSceneName)->Completed.Add(this, [this](AsyncOperation&) { RestartGame(); });
}

}  // namespace Aerovant::Core
