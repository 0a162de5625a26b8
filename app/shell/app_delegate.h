#pragma once

#include "app/shell/game_initializer.h"

namespace Aerovant::Core {

/// The application: it prepares the device, loads the hangar's scene, and runs one session at a time.
class AppDelegate final : public Component, public IAppDelegate {
public:
    void Created() override;
    void Destroyed() override;

    void RestartGame() override;
    ViewControllerFactory* GetViewControllerFactory() override { return &_viewControllerFactory; }
    /// Null until the hangar's scene has loaded.
    GameInitializer* Session() const { return _gameInitializer.get(); }

    ScreenAssets screenAssets;
    RemoteConfigCollection* remoteConfigCollection = nullptr;
    Ref<Onboarding::OnboardingController> onboardingController;
    Ref<TickSystem> tickSystem;

private:
    void StartGame();

    ViewControllerFactory _viewControllerFactory{screenAssets, *this};
    std::unique_ptr<GameInitializer> _gameInitializer;
    std::vector<std::unique_ptr<GameInitializer>> _endedSessions;  // until the frame ends: each is ended from inside
};

}  // namespace Aerovant::Core
