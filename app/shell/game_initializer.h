#pragma once

#include "app/shell/notifications_manager.h"
#include "app/shell/view_controller_factory.h"
#include "menus/onboarding/onboarding_controller.h"
#include "metagame/session/metagame_request_handler.h"

namespace Aerovant::Core {

inline constexpr const char* MetagameSceneName = "MetagameScene";

struct InitializationProgress {
    InitializationProgress() { taskBarrier->DestroyCompletionAfterExecution(); }

    std::shared_ptr<Framework::Loading::LoadProgressMap> progressMap =
        std::make_shared<Framework::Loading::LoadProgressMap>();
    std::shared_ptr<Orlo::Core::TaskBarrier> taskBarrier = std::make_shared<Orlo::Core::TaskBarrier>();
};

/// One session with the game server: it connects, logs in, presents the hangar, and answers every failure with a
/// popup. It owns the navigator and all that belongs to the logged-in player.
class GameInitializer : public Tracked {
public:
    GameInitializer(IAppDelegate& appDelegate, ViewControllerFactory& factory,
                    RemoteConfigCollection& remoteConfigCollection,
                    Onboarding::OnboardingController& onboardingController, TickSystem& tickSystem);
    GameInitializer(const GameInitializer&) = delete;

    void Initialize(const InitializationProgress& progress);
    /// Nothing of the session runs afterwards, but its objects stay valid for the callers that are still on the stack.
    void Destroy();

    void OnAppFocus(bool focused) { _wireframe.OnAppFocus(focused); }
    void OnAppPause(bool paused);

    Framework::SceneWireframe& Wireframe() { return _wireframe; }
    Metagame::MetagameCacheCollection& Caches() { return _cacheCollection; }
    /// Only once `Initialize` has made it: not when the game-server library refused to.
    Metagame::IMetagameClient& Client() { return *_client; }
    /// Null until the first connection.
    Metagame::MetagameRequestorCollection* Requestors() { return _requestorCollection.get(); }

private:
    using Barrier = std::shared_ptr<Orlo::Core::TaskBarrier>;

    void InitializeClient(const Action& firstConnectionCallback);
    void Connected(Action firstLoadCompleted);
    Task<> RequestPlayerAccount(Barrier barrier, Action success, Metagame::IMetagameClient::Failure failure);
    /// Gives the server's error, if there is one, after logging it.
    Task<Metagame::MaybeError> LogIn();
    void OnInitializationCompleted();
    void InitializeGame();
    void StartGame();
    void LoadGameMenu();

    void OnFailedToConnect();
    void OnDisconnected();
    void OnKicked();
    void OnLoginFailed(const std::string& code);
    /// The file is kept either way: the player mends it and tries again, or it is set aside for a new account.
    void OnCredentialsUnreadable(const Brakken::Authentication::UnreadableCredentials& unreadable);
    /// Sets the damaged file aside, says where it went, and logs in anew, which makes a new account.
    Task<> StartNewAccount();
    void OnMaintenance();
    void OnUpdateRequired();
    void OnServerError();
    void OnSceneChanged(const std::string& sceneName);

    /// The loading overlay, which is brought up if there is no screen at all, or else the root.
    Framework::IViewController& TopController();
    Action RetryAction();

    IAppDelegate& _appDelegate;
    ViewControllerFactory& _viewControllerFactory;
    RemoteConfigCollection& _remoteConfigCollection;
    Ref<Onboarding::OnboardingController> _onboardingController;
    Ref<TickSystem> _tickSystem;

    Metagame::MetagameCacheCollection _cacheCollection;
    NotificationsManager _notificationsManager;
    Metagame::IapManager _iapManager;
    // Both null when the game-server library refuses to make a client, until the game has ended.
    std::shared_ptr<Velora::VeloraClient> _veloraClient;
    std::unique_ptr<Metagame::IMetagameClient> _client;
    Metagame::MetagameRequestFactory _requestFactory;
    std::unique_ptr<Metagame::IMetagameRequestHandler> _requestHandler;
    std::unique_ptr<Metagame::MetagameRequestorCollection> _requestorCollection;
    Framework::SceneWireframe _wireframe;
};

}  // namespace Aerovant::Core
