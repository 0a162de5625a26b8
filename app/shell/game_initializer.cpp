/*
 * Runs one session from the first connection to the hangar. Initialize starts the navigator and
 * the client; each connection or reconnection leads through Connected to a login, a configuration
 * download and the sending of kept match results, and then to OnInitializationCompleted, which
 * presents the hangar. Task barriers join these steps, and a failed login clears the barrier's
 * completion so that the hangar is not opened. Failures end in a popup, and most of these offer
 * RetryAction, which reconnects the same client and so repeats the login.
 */
#include "app/shell/game_initializer.h"

#include "app/data/preferences/environment_chooser.h"
#include "app/data/utils/async_utils.h"
#include "app/shell/crash_reporting_manager.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "platform/client_settings.h"
#include "services/analytics/analytics.h"
#include "services/game_analytics/analytics.h"

namespace Aerovant::Core {
namespace {

using namespace Metagame;
namespace Logger = Brakken::Logging::Logger;

constexpr int ConnectionTimeoutSeconds = 10;
constexpr float RetryDelaySeconds = 1;

class GameAnalytics final : public IAnalytics {
public:
    std::string FirstInstallId() const override { return Orlo::Modules::Analytics::FirstInstallId(); }
    std::string AdId() const override { return Orlo::Modules::Analytics::AdId(); }
};

// The handshake sends neither of these two fields empty. Each is checked by itself, so a device
// type that was found is kept even when the system version is missing.
DeviceInfo HandshakeDeviceInfo() {
    DeviceInfo info{DeviceInfoRetriever(GameAnalytics())};
    if (info.deviceType.empty()) info.deviceType = "MacBook Pro";
    if (info.osVersion.empty()) info.osVersion = "13.1";
    return info;
}

bool IsInHangarScene() {
    return Scenes::Get().Active().Name() == MetagameSceneName;
}

}  // namespace

// Members are built in the order of their declaration, not of this list. _cacheCollection must
// stay declared before _notificationsManager and _iapManager, which take it or its player in their
// constructors.
GameInitializer::GameInitializer(IAppDelegate& appDelegate, ViewControllerFactory& factory,
                                 RemoteConfigCollection& remoteConfigCollection,
                                 Onboarding::OnboardingController& onboardingController, TickSystem& tickSystem)
    : _appDelegate(appDelegate),
      _viewControllerFactory(factory),
      _remoteConfigCollection(remoteConfigCollection),
      _onboardingController(onboardingController),
      _tickSystem(tickSystem),
      _cacheCollection(remoteConfigCollection, tickSystem),
      _notificationsManager(_cacheCollection),
      _iapManager(_cacheCollection.Player(), remoteConfigCollection),
      _wireframe(factory) {}

void GameInitializer::Initialize(const InitializationProgress& progress) {
    Logger::logger() = std::make_shared<Brakken::Logging::EngineLogger>();
    Framework::SetRootScene(Scenes::Get().Active());
    // Subscribing before Start lets the tick system follow a scene change that the start itself
    // may raise.
    _wireframe.OnSceneChanged.Add(this, &GameInitializer::OnSceneChanged);
    _wireframe.Start(progress.progressMap);
    // The task is added before the client exists, so that it is already open when the first login
    // completes. It stays open while logins fail, because the callback below is then not reached.
    progress.taskBarrier->AddTask("connection");
    InitializeClient([this, barrier = progress.taskBarrier] {
        barrier->TaskDone("connection");
        OnInitializationCompleted();
    });
}

// The session is expired before its parts are taken down, so that callbacks bound to it do not
// meet half-ended members. The null checks matter: if the game-server library refuses,
// InitializeClient leaves neither client behind, and this still has to work.
void GameInitializer::Destroy() {
    Expire();
    if (_tickSystem) _tickSystem->ClearRunners();
    _wireframe.Destroy();
    _iapManager.Dispose();
    if (_client) _client->Destroy();
    if (_veloraClient) _veloraClient->Dispose();
}

void GameInitializer::OnAppPause(bool paused) {
    _wireframe.OnAppPause(paused);
    if (paused) {
        _notificationsManager.ScheduleRetentionNotifications();
    } else if (_client && _client->IsDisconnected() && IsInHangarScene()) {  // after a match the hangar itself restarts
        // When this returns, Destroy has already run on this session, and only AppDelegate's list
        // of ended sessions keeps the object alive. Nothing that needs a live session may follow.
        _appDelegate.RestartGame();
    }
}

void GameInitializer::InitializeClient(const Action& firstConnectionCallback) {
    _wireframe.ShowProgressMessage("Connecting with servers...");
    // A library that will not load or start now will not on a retry either, and the game can do nothing without it.
    // Ending through the application lets the frame, the journals and the window finish as on any quit.
    const auto fail = [this](const std::string& reason) {
        // _client is not made until the try block has passed, so this reset leaves both clients
        // null, which Destroy checks for.
        _veloraClient.reset();
        Application::Get().Fail(reason);
    };
    try {
        _veloraClient = std::make_shared<Velora::VeloraClient>(ConnectionTimeoutSeconds);
        Velora::VeloraClient::SetLogLevel(Velora::VeloraLogLevel::Disable);
    } catch (const Velora::LibraryNotLoaded& unloaded) {  // which names the file
        return fail(unloaded.what());
    } catch (const std::runtime_error& refusal) {
        return fail(fmt::format("The game-server library {} cannot be used: {}", Velora::VeloraBinding::LibraryFile(),
                                refusal.what()));
    }
    _client =
        std::make_unique<MetagameClient>(EnvironmentChooser::VeloraServerURL(), EnvironmentChooser::VeloraServerPort(),
                                         _veloraClient, HandshakeDeviceInfo(), 0);
    // The handler and later the requestors hold on to this client, so a retry reconnects it rather
    // than making another.
    _requestHandler = std::make_unique<MetagameRequestHandler>(*_client, _requestFactory);

    const auto status = std::make_shared<MetagameClientStatusEventHandler>();
    // First connections and reconnections are handled alike. If the first login fails, its barrier
    // is given up, and the retry arrives here with the same callback and a new barrier. A
    // reconnection after a full login also comes this way, so the steps behind the callback must
    // bear being repeated.
    const auto onConnected = [this, firstConnectionCallback](auto&) { Connected(firstConnectionCallback); };
    status->OnConnectedEvent.Add(this, onConnected);
    status->OnReconnectedEvent.Add(this, onConnected);
    status->OnFailedToConnectEvent.Add(this, [this](auto&, auto&) { OnFailedToConnect(); });
    status->OnDisconnectedEvent.Add(this, [this](auto&, auto&) { OnDisconnected(); });
    status->OnKickedEvent.Add(this, [this](auto&) { OnKicked(); });
    // The handler is complete and set before Connect, so that no early status event is missed.
    _client->SetStatusHandler(status);
    _client->Connect();
}

void GameInitializer::Connected(Action firstLoadCompleted) {
    // The requestors are made on the first connection and kept for later ones.
    if (!_requestorCollection) {
        _requestorCollection = std::make_unique<MetagameRequestorCollection>(*_client, *_requestHandler,
                                                                             _cacheCollection, _remoteConfigCollection);
    }
    // Each connection gets its own barrier. "player_account" is done however the login ends, but
    // "load_configs" only when it succeeds, so the completion runs only after a full login.
    const auto barrier =
        std::make_shared<Orlo::Core::TaskBarrier>(std::vector<std::string>{"player_account", "load_configs"});
    barrier->AddCompletion(std::move(firstLoadCompleted));
    RequestPlayerAccount(
        barrier, [barrier] { barrier->TaskDone("load_configs"); },
        [this, barrier](const MetagameError& error) {
            barrier->ClearCompletionCallbacks();
            OnLoginFailed(error.Code);
        });
}

// Turns every way in which LogIn can end into one of three outcomes: success, a failure with an
// error, or credentials that cannot be read. Exceptions stop here, since Connected does not await
// this task and could not catch them.
Task<> GameInitializer::RequestPlayerAccount(Barrier barrier, Action success, IMetagameClient::Failure failure) {
    MaybeError error;
    std::optional<Brakken::Authentication::UnreadableCredentials> unreadableCredentials;
    try {
        error = co_await LogIn();
    } catch (const Brakken::Authentication::UnreadableCredentials& unreadable) {
        Log::Error("Login failed: {}", unreadable.what());
        unreadableCredentials = unreadable;
    } catch (...) {  // a state that cannot be read
        Log::Error("Login failed: {}", Log::Describe(std::current_exception()));
        // An empty error means success further down, so one is created to send an unknown
        // exception along the failure path.
        error.emplace();
    }
    // "load_configs" is still open at this point, so this cannot complete the barrier yet, and a
    // failure still has time to clear the completion.
    barrier->TaskDone("player_account");
    if (unreadableCredentials) {
        barrier->ClearCompletionCallbacks();
        OnCredentialsUnreadable(*unreadableCredentials);
    } else {
        error ? failure(*error) : success();
    }
}

// The order is fixed by the data: the configuration request needs the id and security token that
// the account request returns. The first error ends the login and goes back to the caller.
Task<MaybeError> GameInitializer::LogIn() {
    _wireframe.ShowProgressMessage("Logging in...");
    auto& authentication = _requestorCollection->Authentication();
    // Saved credentials decide between an existing account and a new one. StartNewAccount relies
    // on this: once the damaged file is out of the way, the next login takes the Create branch.
    const auto login =
        _requestorCollection->HasLocalAuthData() ? authentication.Authenticate() : authentication.Create();
    const auto account = co_await login;
    if (account.error) {
        Log::Error("Player account error: Code: {} / Message: {}", account.error->Code, account.error->Msg);
        co_return account.error;
    }
    CrashReportingManager::SetPlayerId(account.response->Id);

    _wireframe.ShowProgressMessage("Loading configs...");
    const auto download =
        _requestorCollection->Configuration().GetConfigs(account.response->Id, account.response->SecurityToken);
    const MaybeError error = co_await download;
    if (error) {
        Log::Error("Config loading error: Code: {} / Message: {}", error->Code, error->Msg);
        co_return error;
    }

    // What earlier matches paid and could not tell the server, before the hangar shows the balances.
    const auto sending = _requestorCollection->Match().SendKeptResults();
    co_await sending;
    // The error is empty here, as a real one has already returned above, so this reports success.
    co_return error;
}

void GameInitializer::OnInitializationCompleted() {
    InitializeGame();
    StartGame();
}

// Runs after each completed login, when the client, requestors and configuration are there. The
// factory is injected before its controllers are refreshed, and Analytics is initialized before
// its instance sends anything.
void GameInitializer::InitializeGame() {
    using DataRetrieval::Analytics;
    _viewControllerFactory.Inject(*_client, _wireframe, _cacheCollection, *_requestorCollection,
                                  _remoteConfigCollection, _iapManager);
    _viewControllerFactory.Refresh3DControllers();
    Analytics::Initialize(_cacheCollection, _remoteConfigCollection);
    _iapManager.Initialize();
    _notificationsManager.Initialize();
    Analytics::Instance().SendDeviceSettings();
    Analytics::Instance().SendPlayerStatus();
    if (_onboardingController)
        _onboardingController->Setup(_wireframe, _viewControllerFactory, _cacheCollection, *_requestorCollection);
}

void GameInitializer::StartGame() {
    // The loading views go first. TopController counts a loading view as the current controller,
    // and LoadGameMenu presents the hangar only when there is none.
    _wireframe.DismissLoading("metagame");
    _wireframe.DismissLoading("starting");
    LoadGameMenu();
}

void GameInitializer::LoadGameMenu() {
    // After a reconnection a screen may still be up; it is then kept, and no second hangar is
    // made.
    if (!_wireframe.CurrentViewController())
        _wireframe.PresentViewController(_viewControllerFactory.CreateHangarViewController());
}

void GameInitializer::OnFailedToConnect() {
    // A popup that is already up stays. If several attempts fail in a row, the player sees one
    // popup rather than a stack of them.
    if (TopController().IsPresentingViewController()) return;
    TopController().PresentViewController(_viewControllerFactory.CreateNetworkFailPopup(RetryAction()));
}

void GameInitializer::OnDisconnected() {
    // Outside the hangar's scene a lost connection is left alone, so a match is not interrupted.
    // OnAppPause checks the connection again when the application resumes in the hangar.
    if (!IsInHangarScene()) return;
    _wireframe.DismissViewController();
    OnKicked();
}

// Shared by a kick and a disconnection. The loading view covers the screen first and then carries
// the popup, unless one is already being presented.
void GameInitializer::OnKicked() {
    _wireframe.PresentLoadingView("metagame");
    if (TopController().IsPresentingViewController()) return;
    TopController().PresentViewController(_viewControllerFactory.CreateDisconnectedPopup(RetryAction()));
}

// Picks the popup by code; any code other than Maintenance and UpdateRequired, including one not
// known here, is shown as a server error. The earlier popup is dismissed first because a
// controller shows one child at a time. The client is then disconnected, so that a retry begins
// with a fresh connection and login.
void GameInitializer::OnLoginFailed(const std::string& code) {
    TopController().DismissPresentedViewController();
    if (code == MetagameClientErrors::Maintenance) {
        OnMaintenance();
    } else if (code == MetagameClientErrors::UpdateRequired) {
        OnUpdateRequired();
    } else {
        OnServerError();
    }
    _client->Disconnect();
}

// A file that cannot be read just now may hold a sound account, so that only a damaged one can be given up.
void GameInitializer::OnCredentialsUnreadable(const Brakken::Authentication::UnreadableCredentials& unreadable) {
    TopController().DismissPresentedViewController();
    const std::string file = MetagameRequestorCollection::CredentialsFile().string();
    const Action startAnew = Bind(this, [this] { StartNewAccount(); });
    // A damaged file gives the choice between trying again and a new account. One that merely
    // cannot be read now gives only the retry, along with the reason.
    TopController().PresentViewController(
        unreadable.damaged ? _viewControllerFactory.CreateUnreadableAccountPopup(file, RetryAction(), startAnew)
                           : _viewControllerFactory.CreateAccountOutOfReachPopup(unreadable.what(), RetryAction()));
    _client->Disconnect();
}

Task<> GameInitializer::StartNewAccount() {
    const std::filesystem::path file = MetagameRequestorCollection::CredentialsFile();
    std::optional<std::filesystem::path> aside;
    std::string failure;
    try {
        // On success aside holds the new path, and the popup's CONTINUE reconnects into a new
        // account. On failure aside stays empty, failure holds the reason, and the retry meets the
        // same file unless the player has moved it. File system exceptions derive from
        // std::system_error, so the catch below takes them too.
        aside = Files::SetAside(file);
        Log::Info("The damaged credentials are kept as {}", aside->string());
    } catch (const std::system_error& error) {
        failure = error.what();
        Log::Error("The damaged credentials cannot be set aside: {}", failure);
    }

    // The question is still up while its button acts, and a controller shows one child at a time.
    while (TopController().IsPresentingViewController()) co_await Utils::AsyncUtils::Delay(0.05f);
    TopController().PresentViewController(
        aside ? _viewControllerFactory.CreateAccountSetAsidePopup(aside->string(), RetryAction())
              : _viewControllerFactory.CreateAccountNotSetAsidePopup(failure, RetryAction()));
}

void GameInitializer::OnMaintenance() {
    Log::Error("GameInitializer: Maintenance Break");
    TopController().PresentViewController(_viewControllerFactory.CreateMaintenancePopup(RetryAction()));
}

void GameInitializer::OnUpdateRequired() {
    Log::Error("GameInitializer: Update Required");
    // This popup opens the store page and offers no reconnection, since the same build would be
    // refused again. The function captures nothing, so it does not depend on the session.
    const auto openStorePage = [] { Application::Get().OpenUrl(Platform::ClientSettings::Current().links.storePage); };
    TopController().PresentViewController(_viewControllerFactory.CreateForceUpdatePopup(openStorePage));
}

void GameInitializer::OnServerError() {
    TopController().PresentViewController(_viewControllerFactory.CreateServerErrorPopup(RetryAction()));
}

void GameInitializer::OnSceneChanged(const std::string& sceneName) {
    // Ticks run only in the metagame scene and stop as soon as any other scene is reported.
    _tickSystem->SetEnabled(sceneName == MetagameSceneName);
}

// The reference is good only while that controller is current, so callers ask for it again at each
// use instead of keeping it, above all across a co_await.
Framework::IViewController& GameInitializer::TopController() {
    if (!_wireframe.CurrentViewController()) _wireframe.PresentLoadingView("metagame");
    return *_wireframe.CurrentViewController();
}

// Pressing the button waits RetryDelaySeconds, here one second, and then reconnects. The returned
// function holds only the bound action and not the session itself. It needs a client, which exists
// by the time any status event can bring up a popup.
Action GameInitializer::RetryAction() {
    const Action reconnect = Bind(this, [this] { _client->Reconnect(); });
    return [reconnect] { Utils::AsyncUtils::DelayAction(reconnect, RetryDelaySeconds); };
}

}  // namespace Aerovant::Core
